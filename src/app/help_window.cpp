/*
 * Shows a manual page in a window that is dressed and filled again each time the program shows it.
 * showPage stores the path first, because the show event it triggers reads that path to load the
 * page. If the window is already up, a different page is loaded directly, while the same page is
 * left at the reader's position. The browser button hands the stored path to the desktop and
 * closes the window on success, or writes a note under the page on failure.
 */
#include "app/help_window.h"

#include "app/form_kit.h"
#include "app/help.h"
#include "services/language_pack.h"
#include "app/program_icon.h"
#include "app/widget_building.h"
#include "document/editor.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <algorithm>

namespace pv {

namespace {

const QString Section = QStringLiteral("frmHelp");
constexpr QSize PreferredSize(780, 680);

QPushButton* button(QWidget* parent, const char* name, const char* text) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false); // Enter belongs to the page's links
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(ButtonBack));
    b->setPalette(p);
    return b;
}

} // namespace

// Only a reference to the kit is kept, so the kit must outlive this window.
frmHelp::frmHelp(const FormKit& kit) : QDialog(nullptr), m_kit(kit) {
    setObjectName(Section);
    setWindowTitle(Editor::AppName + QStringLiteral(" Manual"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_QuitOnClose, false); // an open manual does not keep the program running
    paint(this, QPalette::Window, QColor(FormBack));

    txtManual = new QTextBrowser(this);
    txtManual->setObjectName(QStringLiteral("txtManual"));
    txtManual->setProperty(NoLanguageProperty, true); // shows the page
    // Links that leave the local pages go to the desktop's handler and are not loaded into this
    // view.
    txtManual->setOpenExternalLinks(true);
    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setProperty(NoLanguageProperty, true); // written when there is something to say
    lblNote->setWordWrap(true);
    // The note contains a file path, which must appear as it is and not be read as markup.
    lblNote->setTextFormat(Qt::PlainText);
    lblNote->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblNote->hide();
    cmdBrowser = button(this, "cmdBrowser", "Open in &Browser");
    QPushButton* close = button(this, "cmdClose", "&Close");
    connect(cmdBrowser, &QPushButton::clicked, this, &frmHelp::cmdBrowser_Click);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdBrowser);
    buttons->addWidget(close);
    auto* all = new QVBoxLayout(this);
    all->setContentsMargins(8, 8, 8, 8);
    all->addWidget(txtManual, 1);
    all->addWidget(lblNote);
    all->addLayout(buttons);
    setMinimumSize(360, 240);
}

void frmHelp::showPage(const QString& page, const QWidget* beside) {
    const bool samePage = page == m_page;
    m_page = page;
    if (!isVisible()) {
        // Placing comes before show so that the window appears where it belongs. It happens once;
        // later openings keep the position the user gave it.
        if (!property("pvPlaced").toBool()) place(beside);
        show();
    } else if (!samePage) {
        dress();
        showContents();
    }
    raise();
    activateWindow();
}

void frmHelp::place(const QWidget* beside) {
    setProperty("pvPlaced", true);
    const QScreen* where = beside ? beside->screen() : screen();
    if (!where) return;
    // At a reading size; beside the main window, or over as little of it as
    // a readable width allows.
    const QRect screenRoom = where->availableGeometry();
    // At most nine tenths of the screen: a room of 800 x 600 gives 720 x 540, while 1920 x 1040
    // leaves the preferred size as it is.
    QSize size = PreferredSize.boundedTo(screenRoom.size() * 9 / 10);
    if (!beside) {
        resize(size);
        return;
    }
    constexpr int Gap = 8, Narrowest = 480;
    const QRect main = beside->frameGeometry();
    // This window's frame, not there yet, taken to be as wide as the main window's.
    const QSize frame = main.size() - beside->size();
    // The free width on either side of the main window, less the gap. On a screen 1920 wide, a
    // main window from 100 to 1099 leaves 812 on the right and 92 on the left.
    const int right = screenRoom.right() - main.right() - Gap, left = main.left() - screenRoom.left() - Gap;
    // The wider side sets the width, but not below Narrowest. With 812 free and a frame of 16 the
    // full 780 fits; with 192 free the width stays at 480 and the window will cover part of the
    // main one.
    size.setWidth(std::min(size.width(), std::max(Narrowest, std::max(right, left) - frame.width())));
    size.setHeight(std::min(size.height(), screenRoom.height() - frame.height()));
    resize(size);
    const int outer = size.width() + frame.width();
    // The outer edge of the screen wins over the gap. In the first case x is 1108, just beside the
    // main window; with a main window from 200 to 1719 it is 1424, so 296 pixels overlap.
    const int x = right >= left ? std::min(main.right() + 1 + Gap, screenRoom.right() + 1 - outer)
                                : std::max(main.left() - Gap - outer, screenRoom.left());
    const int lowest = screenRoom.bottom() + 1 - size.height() - frame.height();
    // Level with the main window's top unless the bottom would leave the screen. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp does not allow.
    move(x, std::clamp(main.top(), screenRoom.top(), std::max(screenRoom.top(), lowest)));
}

void frmHelp::dress() {
    m_kit.dress(this, QStringLiteral("smallForm"), {{"Button", {"cmdBrowser", "cmdClose"}}});
    layout()->activate(); // the buttons at the size of their new texts
}

QString frmHelp::note(const char* key, const char* english) const {
    return m_kit.language.read(Section, QLatin1String(key), QLatin1String(english)) + QLatin1Char('\n') +
           QDir::toNativeSeparators(m_page);
}

// Starts by removing a note left from a failed browser start. The browser button works only while
// the file exists; otherwise the page area itself says where the manual belongs.
void frmHelp::showContents() {
    lblNote->hide();
    lblNote->clear();
    const bool found = QFileInfo(m_page).isFile();
    cmdBrowser->setEnabled(found);
    if (found)
        txtManual->setSource(QUrl::fromLocalFile(m_page));
    else
        txtManual->setPlainText(note("Missing", "The manual was not found. It belongs in this file:"));
}

void frmHelp::cmdBrowser_Click() {
    if (openInBrowser(QUrl::fromLocalFile(m_page))) {
        close();
        return;
    }
    lblNote->setText(note("NoBrowser", "No web browser could be started. The manual is this file:"));
    lblNote->show();
    // Makes room for the note at once instead of at the next layout pass.
    layout()->activate();
}

void frmHelp::showEvent(QShowEvent* event) {
    // Back from the task bar, the page stays where the reader left it.
    if (!event->spontaneous()) {
        dress();
        showContents();
    }
    QDialog::showEvent(event);
}

} // namespace pv
