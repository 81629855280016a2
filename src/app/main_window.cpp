#include "main_window.h"

#include "app/artwork.h"
#include "app/canvas_widget.h"
#include "app/commands.h"
#include "app/family_strip.h"
#include "app/program_icon.h"
#include "app/qt_dialogs.h"
#include "app/skin.h"
#include "document/canvas.h"
#include "edit/palette.h"
#include "tools/pointer.h"
#include "tools/readouts.h"
#include "tools/tool_state.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QToolButton>

namespace pv {

namespace {
constexpr int ClientWidth = 543;
constexpr int ClientHeight = 492;
constexpr QPoint PreviewPos{239, 89}; // picReal, at actual size
// The preview's largest side: a larger image (an icon's 128 or 256 pixels)
// is shown scaled down to it, in the room a 64-pixel image takes.
constexpr int LargestPreview = 64;
// The images of the family: right of the title and of the red backing of a
// 64-pixel preview (x 305), over the position readout and the colour column.
constexpr QRect StripRect{308, 41, 230, 69};
constexpr QRect SizeTextRect{100, 94, 134, 17}; // lblD

template <class W> W* place(W* w, QWidget* parent, int x, int y, int width, int height,
                            const char* name) {
    w->setParent(parent);
    w->setGeometry(x, y, width, height);
    w->setObjectName(QString::fromUtf8(name));
    return w;
}
} // namespace

Form1::Form1(Editor& editor, Dialogs& dialogs, FormKit& kit, QWidget* parent)
    : QMainWindow(parent), m_editor(editor), m_dialogs(dialogs), m_kit(kit) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The program's icon, drawn once at start-up, unless nobody drew it yet.
    setWindowIcon(QApplication::windowIcon().isNull() ? programIcon() : QApplication::windowIcon());
    setAcceptDrops(true);
    buildControls();
    buildMenus();
    buildToolButtons();
    setFixedSize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(500);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        m_editor.view.shRect.dotted = !m_editor.view.shRect.dotted;
        picContainer->update();
    });
    connect(&m_editor, &Editor::changed, this, &Form1::syncFromEditor);
    connect(&m_editor, &Editor::canvasFocusRequested, this, [this] { picContainer->setFocus(); });
    connect(&m_editor, &Editor::closeRequested, this, &QWidget::close);
    connect(picContainer, &CanvasWidget::popUpMenuRequested, this, [this](const QPoint& at) {
        if (auto* popup = findChild<QMenu*>(QStringLiteral("mnuPopUp"))) popup->exec(at);
    });
    // The Edit rules follow the clipboard, whichever program changed it.
    connect(&m_editor.clipboard, &Clipboard::changed, this, [this] { syncFromEditor(); });
    qApp->installEventFilter(this);
}

Form1::~Form1() { qApp->removeEventFilter(this); }

void Form1::buildControls() {
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFixedSize(ClientWidth, ClientHeight);
    m_client->setAutoFillBackground(true);
    QPalette pal = m_client->palette();
    pal.setColor(QPalette::Window, QColor(194, 205, 149));
    m_client->setPalette(pal);
    m_client->setMouseTracking(true);
    QFont font = m_client->font();
    font.setPixelSize(10); // the small dialog font the fixed layout was drawn for
    m_client->setFont(font);
    setCentralWidget(m_client);
    setMouseTracking(true);

    picToolBar = place(new QWidget, m_client, 6, 2, 366, 38, "picToolBar");
    txtTitle = place(new QLabel, m_client, 32, 52, StripRect.left() - 34, 15, "txtTitle");
    txtTitle->setProperty(NoLanguageProperty, true); // shows the document name
    picToolBox = place(new QWidget, m_client, 4, 97, 79, 391, "picToolBox");

    lblD = place(new QLineEdit, m_client, SizeTextRect.x(), SizeTextRect.y(), SizeTextRect.width(),
                 SizeTextRect.height(), "lblD"); // a little wider: the size text must fit
    lblD->setEnabled(false);
    lblD->setFrame(false);
    lblD->setProperty(NoLanguageProperty, true);

    frameBW = place(new QGroupBox, m_client, 101, 117, 109, 37, "frameBW");
    auto* label1 = place(new QLabel, frameBW, 2, 10, 64, 17, "Label1");
    label1->setText(QStringLiteral("Width"));
    cmbBW = place(new QComboBox, frameBW, 66, 7, 42, 23, "cmbBW");
    cmbBW->addItems({"1", "3", "5", "7", "9"}); // the brush's side in pixels
    cmbBW->setEditable(false);
    label1->setBuddy(cmbBW); // which screen readers announce as the list's name
    connect(cmbBW, &QComboBox::activated, this, [this](int) {
        cmbBW_Click(m_editor, cmbBW->currentText());
        SetSkinStyle(QStringLiteral("Button"), cmbBW);
    });
    frameBW->hide();

    // Right of where the red backing of a 64-pixel-wide preview ends (x 305)
    // and up to the colour column, so neither covers the other at any size.
    // Below the strip of images.
    lblMsePos = place(new QLineEdit, m_client, 308, StripRect.bottom() + 4, 124, 17, "lblMsePos");
    lblMsePos->setEnabled(false);
    lblMsePos->setFrame(false);
    lblMsePos->setProperty(NoLanguageProperty, true);

    Shape3 = place(new QFrame, m_client, 235, 85, 41, 39, "Shape3");
    Shape3->setAutoFillBackground(true);
    QPalette red = Shape3->palette();
    red.setColor(QPalette::Window, QColor(255, 0, 0));
    Shape3->setPalette(red);
    picReal = new PreviewWidget(m_editor, m_client);
    picReal->setGeometry(PreviewPos.x(), PreviewPos.y(), 32, 32);

    auto* shape2 = place(new QFrame, m_client, 92, 157, 325, 326, "Shape2");
    SetSkinStyle(QStringLiteral("CanvasFrame"), shape2);
    picContainer = new CanvasWidget(m_editor, m_client);
    picContainer->move(94, 161);
    connect(picContainer, &CanvasWidget::fileDropped, this, &Form1::openDropped);

    familyStrip = new FamilyStrip(m_editor, m_client);
    familyStrip->setGeometry(StripRect);

    buildColourColumn(m_client);
    for (QWidget* w : m_client->findChildren<QWidget*>()) w->setFont(m_client->font());

    auto* lbllang = place(new QLabel, m_client, 439, 441, 96, 16, "lbllang");
    lbllang->setText(QStringLiteral("Language"));
    LstLang = place(new QComboBox, m_client, 436, 459, 100, 24, "LstLang");
    // The language list and its label keep the desktop's font; the fixed
    // layout's small font is for the controls above.
    for (QWidget* w : {static_cast<QWidget*>(lbllang), static_cast<QWidget*>(LstLang)})
        w->setFont(QApplication::font());
    lbllang->setBuddy(LstLang);
    connect(LstLang, &QComboBox::activated, this, &Form1::LstLang_Click);
}

void Form1::buildColourColumn(QWidget* client) {
    Label5 = place(new QLabel, client, 434, 111, 104, 30, "Label5");
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignBottom | Qt::AlignLeft);
    auto* transparent = place(new SwatchWidget([this] { return m_editor.doc.TransparentColor; }),
                              client, 434, 143, 32, 28, "picTransparent");
    connect(transparent, &SwatchWidget::pressed, this,
            [this](int b) { picTransparent_MouseDown(m_editor, b); });
    connect(transparent, &SwatchWidget::hovered, this,
            [this] { showColourReadout(m_editor, m_editor.doc.TransparentColor); });
    auto* change = place(new QPushButton, client, 471, 145, 64, 24, "cmdChangeTC");
    change->setText(QStringLiteral("Change"));
    change->setToolTip(QStringLiteral("Change Transparent Color"));
    connect(change, &QPushButton::clicked, this, [this] { cmdChangeTC_Click(m_editor); });

    auto* label6 = place(new QLabel, client, 434, 177, 101, 16, "Label6");
    label6->setText(QStringLiteral("Drawing colors"));
    auto* left = place(new SwatchWidget([this] { return m_editor.tool.PicMseColor; }), client, 434,
                       195, 42, 26, "PicMseColor");
    auto* right = place(new SwatchWidget([this] { return m_editor.tool.PicMseColorR; }), client, 482,
                        195, 42, 26, "PicMseColorR");
    connect(left, &SwatchWidget::hovered, this, [this] { showColourReadout(m_editor, m_editor.tool.PicMseColor); });
    connect(right, &SwatchWidget::hovered, this, [this] { showColourReadout(m_editor, m_editor.tool.PicMseColorR); });
    m_swatches << transparent << left << right;

    auto* label4 = place(new QLabel, client, 434, 226, 101, 16, "Label4_2");
    label4->setText(QStringLiteral("Palette"));
    auto* pic16 = place(new QWidget, client, 434, 244, 88, 71, "pic16Color");
    for (int i = 0; i < 16; ++i) {
        const Colour c = paletteColour(i);
        auto* cell = new SwatchWidget([c] { return c; }, pic16);
        cell->setObjectName(QStringLiteral("picColor_%1").arg(i));
        cell->setGeometry(paletteCellRect(i));
        connect(cell, &SwatchWidget::pressed, this,
                [this, i](int b) { picColor_MouseDown(m_editor, i, b); });
        connect(cell, &SwatchWidget::hovered, this, [this, i] { picColor_MouseMove(m_editor, i); });
    }
    auto* more = place(new QPushButton, client, 434, 320, 101, 24, "cmdMore");
    more->setText(QStringLiteral("More Colors"));
    // The colour dialog opens on the press, for the button that pressed it.
    more->installEventFilter(this);
    // From the keyboard there is no pressing button: the right colour is set.
    connect(more, &QPushButton::clicked, this, [this] { cmdMore_MouseDown(m_editor, 2); });

    lblRGB = place(new QPlainTextEdit, client, 434, 350, 101, 86, "lblRGB");
    lblRGB->setEnabled(false);
    lblRGB->setProperty(NoLanguageProperty, true);
    SetSkinStyle(QStringLiteral("ColourReadout"), lblRGB);
    lblRGB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QToolButton* Form1::skinButton(const QString& name) const {
    for (QToolButton* b : m_skinButtons)
        if (b->objectName() == name) return b;
    return nullptr;
}

void Form1::syncFromEditor(const Changes& changes) {
    const Editor& e = m_editor;
    const unsigned what = changes.what;
    if ((what & Changes::Commands) && !m_inPointerMove) syncCommandStates();
    if (what & Changes::Tool) {
        frameBW->setVisible(e.view.frameBWVisible);
        if (cmbBW->currentIndex() != e.tool.BrushWidth) cmbBW->setCurrentIndex(e.tool.BrushWidth);
    }
    if (what & Changes::Pixels) {
        // A line edit given its own text again still redraws: set only what changed.
        const QString size = sizeText(e);
        if (lblD->text() != size) {
            lblD->setText(size);
            // Sides of three digits (an icon's 128 and 256) need more room:
            // it grows to the left, up to the tool box, never under the preview.
            const int needed = lblD->fontMetrics().horizontalAdvance(size) + 8;
            const int width = std::clamp(needed, SizeTextRect.width(), SizeTextRect.right() + 1 - 86);
            lblD->setGeometry(SizeTextRect.right() + 1 - width, SizeTextRect.top(), width, SizeTextRect.height());
        }
        QSize preview(e.doc.picReal.width(), e.doc.picReal.height());
        if (preview.width() > LargestPreview || preview.height() > LargestPreview)
            preview.scale(LargestPreview, LargestPreview, Qt::KeepAspectRatio);
        // The red backing shows 2 pixels beyond the preview on every side.
        Shape3->setGeometry(QRect(PreviewPos, preview).adjusted(-2, -2, 2, 2));
        picReal->setFixedSize(preview);
        picReal->update(); // drawn in device pixels: a few thousand at most
    }
    if (what & (Changes::Pixels | Changes::File)) familyStrip->sync();
    if (what & Changes::Readouts) {
        const QString position = positionReadoutText(e);
        if (lblMsePos->text() != position) lblMsePos->setText(position);
        // The text box turns CR LF into its own line breaks, so compare with what was set.
        const QString colour = colourReadoutText(e);
        if (m_shownRGB != colour) lblRGB->setPlainText(m_shownRGB = colour);
    }
    // Worded once, in the language of the moment of the choice; shown over
    // the language file's caption from then on.
    if (what & Changes::TransparentChosen) m_transparentLabel = transparentColourLabel(e);
    if (!m_transparentLabel.isEmpty()) Label5->setText(m_transparentLabel);
    if (what & Changes::File) {
        txtTitle->setText(e.file.txtTitle);
        if (!e.file.caption.isEmpty()) setWindowTitle(e.file.caption);
        if (e.file.RecentFileList != m_shownRecent) rebuildRecentFiles();
    }
    if (what & (Changes::Canvas | Changes::Tool)) {
        if (e.view.canvasCursor != m_shownCursor) {
            m_shownCursor = e.view.canvasCursor;
            picContainer->setCursor(canvasCursor(m_shownCursor));
        }
        if (e.view.Timer1Enabled != Timer1.isActive()) e.view.Timer1Enabled ? Timer1.start() : Timer1.stop();
    }
    picContainer->updateChanged();
    if (what & Changes::Colours) {
        const std::array<Colour, 3> swatches{e.doc.TransparentColor, e.tool.PicMseColor, e.tool.PicMseColorR};
        for (std::size_t i = 0; i < swatches.size(); ++i)
            if (swatches[i] != m_shownSwatches[i]) m_swatches[qsizetype(i)]->update();
        m_shownSwatches = swatches;
    }
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    Form1_MouseMove(m_editor);
    QMainWindow::mouseMoveEvent(event);
}

void Form1::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void Form1::dropEvent(QDropEvent* event) {
    const auto urls = event->mimeData()->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) openDropped(urls.first().toLocalFile());
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove && watched == picContainer && !m_inPointerMove) {
        // Delivered again from here, so that the resync it ends in knows it.
        const QScopedValueRollback moving(m_inPointerMove, true);
        QCoreApplication::sendEvent(watched, event);
        return true;
    }
    // Keyboard preview: every key of this window goes first to HotKeys.
    if (event->type() == QEvent::KeyPress) {
        auto* w = qobject_cast<QWidget*>(watched);
        // A key that a child ignores travels up to its parents: handle it once.
        auto* key = static_cast<QKeyEvent*>(event);
        if (w && w->window() == this && (event != m_lastKey || key->key() != m_lastKeyCode)) {
            m_lastKey = event;
            m_lastKeyCode = key->key();
            HotKeys(m_editor, windowsKeyCode(key->key()), shiftState(key->modifiers()));
            syncFromEditor();
        }
    } else if (event->type() == QEvent::KeyRelease) {
        m_lastKey = nullptr; // the next press is a new key, even at the same address
    } else if (event->type() == QEvent::MouseButtonPress && watched->objectName() == QLatin1String("cmdMore")) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        cmdMore_MouseDown(m_editor, buttonCode(mouse->button()));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

} // namespace pv
