/*
 * Lays out the images of an icon family in a grid, one column an image and one row a ground, and
 * lists the warnings for a chosen colour depth below it. The constructor builds the widgets but
 * leaves most labels empty. Each time the program shows the window, it is dressed from the form
 * kit, the texts that carry numbers are written, and the result is measured and fitted to the
 * screen, in that order. Picking another depth rebuilds the warning list and leaves the tiles
 * alone, since they do not depend on it. Tiles and captions are found by their index in
 * m_family.images, so the family must not change once the grid is built.
 */
#include "app/windows_look_window.h"

#include "app/device_pixels.h"
#include "app/form_kit.h"
#include "app/widget_building.h"
#include "formats/windows_look.h"
#include "formats/windows_warnings.h"
#include "services/language_pack.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace pv {

namespace {

const QString Section = QStringLiteral("WindowsLook");
constexpr int Pad = 6;          // ground around an image, logical pixels
// The index here is the k of optDepth_k: the constructor makes one button an entry, and
// setReductionDepth searches this array to find the button to check.
constexpr int Depths[] = {1, 4, 8};
// Entry n is the ground of grid row n and goes with entry n of RowNames. The loops over the rows
// count to 3 by hand, so a new ground needs both arrays and those loops changed together.
constexpr Backdrop Backdrops[] = {Backdrop::Light, Backdrop::Dark, Backdrop::Checkered};
const char* const RowNames[] = {"lblLight", "lblDark", "lblChecked"};

// One image over one ground. The ground fills the whole cell, so the cells
// of a row make one band; the squares of the checkerboard lie in device
// pixels of the window, so they run on from cell to cell.
class LookTile : public QWidget {
  public:
    LookTile(const IconImage& image, Backdrop backdrop, QWidget* parent)
        : QWidget(parent), m_image(image), m_backdrop(backdrop) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // paintEvent covers the whole cell with the ground, so Qt need not clear it first. A paint
        // that left pixels out would show whatever was there before.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QSize sizeHint() const override {
        // The image is measured in device pixels and the hint in logical ones, so the size is
        // divided by the ratio and rounded up to keep the last pixels inside. At a ratio of 1.5 a
        // 32 pixel wide image needs ceil(21.33) = 22, and 34 with the ground on both sides.
        const qreal ratio = devicePixelRatioF();
        const QSize image = m_image.pixels.size();
        return QSize(int(std::ceil(image.width() / ratio)), int(std::ceil(image.height() / ratio))) +
               QSize(2 * Pad, 2 * Pad);
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        // Where this cell's corner falls in device pixels of what is painted on; backdropImage
        // gets it as the origin so that the pattern continues from the neighbouring cell. The
        // small subtraction absorbs rounding noise: 48.0000001 stays 48, while 48.5 still goes up
        // to 49.
        const QPointF at = painter.deviceTransform().map(QPointF(0, 0));
        const QPoint origin(int(std::ceil(at.x() - 1e-6)), int(std::ceil(at.y() - 1e-6)));
        // One more device pixel each way than the cell, for a cell that
        // starts between two of them.
        const QSize device(int(std::ceil(width() * ratio)) + 1, int(std::ceil(height() * ratio)) + 1);
        QImage ground = backdropImage(m_backdrop, device, origin);
        const QSize size = m_image.pixels.size();
        // Centres the image in whole device pixels, so that it is not resampled. A cell 34 logical
        // pixels wide at a ratio of 1.5 is 51 device pixels, which puts a 32 pixel image at (51 -
        // 32) / 2 = 9.
        const QPoint corner((int(std::ceil(width() * ratio)) - size.width()) / 2,
                            (int(std::ceil(height() * ratio)) - size.height()) / 2);
        // windowsLook is given the patch of ground that lies under the image, cut to the image's
        // size, and its result goes back to the same corner. The ground must therefore be complete
        // before this step.
        const QImage drawn = windowsLook(m_image, ground.copy(QRect(corner, size)));
        QPainter(&ground).drawImage(corner, drawn);
        drawAtDevicePixels(painter, QPointF(0, 0), ground);
    }

  private:
    IconImage m_image;
    Backdrop m_backdrop;
};

QLabel* label(QWidget* parent, const QString& name, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setAlignment(align);
    return l;
}

} // namespace

// The kit is kept by reference and must outlive the window. The family is moved into m_family, so
// the body has to read the member and not the emptied parameter.
WindowsLookWindow::WindowsLookWindow(IconFamily family, Colour transparent, const FormKit& kit,
                                     QWidget* parent)
    : QDialog(parent), m_kit(kit), m_family(std::move(family)), m_transparent(transparent) {
    setObjectName(Section);
    setWindowTitle(QStringLiteral("As Windows Shows It"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    paint(this, QPalette::Window, QColor(FormBack));

    m_sheet = new QWidget;
    m_sheet->setObjectName(QStringLiteral("picSheet"));
    auto* grid = new QGridLayout(m_sheet);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(4);
    const int count = int(m_family.images.size());
    // Column 0 holds the row's name and image i sits in column i + 1. Tiles are appended row by
    // row, and setTexts counts on that: with 5 images, the dark tile of image 2 is entry 1 * 5 + 2
    // = 7.
    for (int row = 0; row < 3; ++row) {
        QLabel* name = label(m_sheet, QLatin1String(RowNames[row]));
        name->setContentsMargins(0, 0, 8, 0);
        grid->addWidget(name, row, 0);
        for (int i = 0; i < count; ++i) {
            auto* tile = new LookTile(m_family.images.at(i), Backdrops[row], m_sheet);
            tile->setObjectName(QStringLiteral("picLook_%1_%2").arg(row).arg(i));
            tile->setProperty(NoLanguageProperty, true); // a picture
            grid->addWidget(tile, row, i + 1);
            m_tiles << tile;
        }
    }
    for (int i = 0; i < count; ++i) {
        QLabel* caption = label(m_sheet, QStringLiteral("lblSize_%1").arg(i), Qt::AlignHCenter | Qt::AlignTop);
        caption->setContentsMargins(4, 0, 4, 0);
        grid->addWidget(caption, 3, i + 1);
        m_captions << caption;
    }

    auto* scroll = m_scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("picScroll"));
    scroll->setProperty(NoLanguageProperty, true);
    // The sheet was made without a parent; the scroll area takes ownership of it here. The area
    // does not resize its widget by itself, which is why fitToScreen sets the sheet's size.
    scroll->setWidget(m_sheet);
    // The window's own ground beside the rows, not a box of the view's.
    scroll->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget, which switches the background filling of its widget on.
    m_sheet->setAutoFillBackground(false);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Only when there is nothing: a hidden label would still be measured.
    if (count == 0) {
        m_nothing = label(this, QStringLiteral("lblNothing"));
        scroll->hide();
    }

    auto* depthRow = new QHBoxLayout;
    depthRow->setSpacing(12);
    depthRow->addWidget(label(this, QStringLiteral("lblDepth")));
    for (int k = 0; k < 3; ++k) {
        auto* option = new QRadioButton(this);
        option->setObjectName(QStringLiteral("optDepth_%1").arg(k));
        depthRow->addWidget(option);
        // A click by the user emits clicked, but setChecked does not, so the setChecked inside
        // setReductionDepth does not come back here.
        connect(option, &QRadioButton::clicked, this, [this, k] { setReductionDepth(Depths[k]); });
        m_depthOptions << option;
    }
    depthRow->addStretch();
    // The last button stands for 8, the value m_depth starts with; the two must agree because
    // nothing else brings them together before the first click.
    m_depthOptions.back()->setChecked(true);

    auto* warningsPanel = new QWidget(this);
    warningsPanel->setObjectName(QStringLiteral("picWarnings"));
    warningsPanel->setProperty(NoLanguageProperty, true);
    m_warnings = new QVBoxLayout(warningsPanel);
    m_warnings->setContentsMargins(12, 0, 0, 0);
    m_warnings->setSpacing(2);

    auto* close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    QPalette p = close->palette();
    p.setColor(QPalette::Button, QColor(ButtonBack));
    close->setPalette(p);
    close->setDefault(true);
    close->setMinimumWidth(80);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);

    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(12, 12, 12, 10);
    all->setSpacing(8);
    all->addWidget(scroll, 1);
    if (m_nothing) all->addWidget(m_nothing);
    all->addLayout(depthRow);
    all->addWidget(label(this, QStringLiteral("lblWarnings")));
    all->addWidget(warningsPanel);
    all->addLayout(buttons);
}

QString WindowsLookWindow::text(const char* key, const char* english) const {
    // The English text is the fallback for a key the language file lacks. It is read as UTF-8
    // because some texts contain the × sign.
    return m_kit.language.read(Section, QLatin1String(key), QString::fromUtf8(english));
}

QString WindowsLookWindow::depthText(const IconImage& image) const {
    // An image stored as PNG is named so whatever its depth; otherwise a depth of 1 has its own
    // singular text, and 32 becomes "32 bits".
    if (image.png) return text("Png", "PNG");
    return image.depth == 1 ? text("OneBit", "1 bit") : text("Bits", "%1 bits").arg(image.depth);
}

void WindowsLookWindow::setReductionDepth(int depth) {
    // A depth that is not in Depths gives k = 3 and is ignored, leaving the old depth and button
    // in place. A depth of 4 gives k = 1 and checks optDepth_1.
    const int k = int(std::find(std::begin(Depths), std::end(Depths), depth) - std::begin(Depths));
    if (k >= 3) return;
    m_depth = depth;
    m_depthOptions.at(k)->setChecked(true);
    showWarnings();
}

void WindowsLookWindow::setTexts() {
    // After the language file, which leaves these empty: their texts carry numbers.
    if (m_nothing) m_nothing->setText(text("Nothing", "The document cannot be written as an icon or cursor, so there is nothing to show."));
    // The names of the grounds are read back from their labels, so the accessible names of the
    // tiles follow the language in use. This works only once the form kit has dressed the window.
    QStringList rows;
    for (const char* name : RowNames)
        rows << findChild<QLabel*>(QLatin1String(name))->text();
    for (int i = 0; i < m_captions.size(); ++i) {
        const IconImage& image = m_family.images.at(i);
        const QString caption = text("Caption", "%1 × %2, %3")
                                    .arg(image.pixels.width())
                                    .arg(image.pixels.height())
                                    .arg(depthText(image));
        m_captions.at(i)->setText(caption);
        for (int row = 0; row < 3; ++row)
            m_tiles.at(row * m_captions.size() + i)->setAccessibleName(caption + QStringLiteral(", ") + rows.at(row));
    }
    showWarnings();
}

void WindowsLookWindow::showWarnings() {
    // takeAt hands over the item without deleting it or its widget, so both are deleted here.
    // Deleting at once, not later, also frees the names lblWarning_0 and on for the new lines.
    while (QLayoutItem* item = m_warnings->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    QStringList lines;
    for (const WindowsWarning& w : windowsWarnings(m_family, m_depth, m_transparent)) {
        switch (w.kind) {
        case WindowsWarning::Kind::MissingSize:
            // A cursor has one text for a missing size, whatever the side; for an icon the side
            // picks the text, and the last branch takes what is not 16, 32 or 48.
            if (m_family.isCursor)
                lines << text("MissingPointer", "No 32 × 32 image: Windows scales another one for the standard pointer.");
            else if (w.side == 16)
                lines << text("Missing16", "No 16 × 16 image: Windows scales another one for small icons.");
            else if (w.side == 32)
                lines << text("Missing32", "No 32 × 32 image: Windows scales another one for standard icons.");
            else if (w.side == 48)
                lines << text("Missing48", "No 48 × 48 image: Windows scales another one for large icons.");
            else
                lines << text("Missing256", "No 256 × 256 image: Windows enlarges a smaller one for extra large icons.");
            break;
        case WindowsWarning::Kind::NotPng:
            lines << text("NotPng", "The 256 × 256 image is not stored as PNG, which makes the file several times larger.");
            break;
        // The number of colors follows from the depth: 4 bits give 1 << 4 = 16. The image is
        // looked up by its index in m_family.images.
        case WindowsWarning::Kind::Merged: {
            const IconImage& image = m_family.images.at(w.image);
            lines << text("Merged", "Saved with %1 colors, the %2 image (%3) keeps %4 of its %5 colors.")
                         .arg(1 << w.depth)
                         .arg(QStringLiteral("%1 × %2").arg(image.pixels.width()).arg(image.pixels.height()))
                         .arg(depthText(image))
                         .arg(w.after)
                         .arg(w.before);
            break;
        }
        }
    }
    if (lines.isEmpty()) lines << text("None", "No warnings.");
    auto* panel = m_warnings->parentWidget();
    for (int n = 0; n < lines.size(); ++n) {
        QLabel* line = label(panel, QStringLiteral("lblWarning_%1").arg(n));
        line->setText(lines.at(n));
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_warnings->addWidget(line);
        line->show(); // now, not once the event loop runs: the window is measured before
    }
}

void WindowsLookWindow::fitToScreen() {
    // The sheet whole when the screen has room for it, else as much as fits,
    // scrolling; the user may make the window smaller after. The sheet's
    // captions have just been written: it lays them out first.
    m_sheet->layout()->activate();
    // The scroll area takes its own size hint from the sheet's size, so the sheet must be resized
    // before anything below is measured.
    m_sheet->resize(m_sheet->sizeHint());
    m_warnings->activate();
    layout()->activate();
    const QScreen* where = parentWidget() ? parentWidget()->screen() : screen();
    // A tenth of the screen is left free: 1920 × 1040 gives room for 1728 × 936.
    const QSize room = where ? where->availableGeometry().size() * 9 / 10 : QSize(1200, 900);
    const QSize sheet = m_sheet->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    // What the window needs besides the scroll area: the side margins across, and down the whole
    // height less the area's own share.
    const QSize others(margins.left() + margins.right(), sizeHint().height() - m_scroll->sizeHint().height());
    const QSize free = room - others;
    const int bar = m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool cutAcross = sheet.width() > free.width();
    // A horizontal bar takes height from the sheet, so it is counted here. With 500 pixels free, a
    // sheet 490 high fits, but with a 17 pixel bar under it 507 does not, and it scrolls down as
    // well.
    const bool cutDown = sheet.height() + (cutAcross ? bar : 0) > free.height();
    // The minimum is raised for a moment so that the layout's size hint includes the wanted area.
    // After the resize it is lowered to at most 64 × 64, or the user could not make the window
    // smaller.
    m_scroll->setMinimumSize(std::min(sheet.width() + (cutDown ? bar : 0), free.width()),
                             std::min(sheet.height() + (cutAcross ? bar : 0), free.height()));
    layout()->activate();
    resize(sizeHint().expandedTo(size()));
    m_scroll->setMinimumSize(QSize(64, 64).boundedTo(m_scroll->minimumSize()));
}

void WindowsLookWindow::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, as when a minimised window is restored;
    // skipping it keeps the size the user has chosen. The order inside is fixed: setTexts reads
    // labels that dress fills, and fitToScreen measures what both have written.
    if (!event->spontaneous()) {
        m_kit.dress(this, QStringLiteral("smallForm"),
                    {{"Button", {"cmdClose"}},
                     {"Label", {"lblLight", "lblDark", "lblChecked", "lblDepth", "lblWarnings"}},
                     {"Radio", {"optDepth_0", "optDepth_1", "optDepth_2"}}});
        setTexts();
        fitToScreen();
    }
    QDialog::showEvent(event);
}

} // namespace pv
