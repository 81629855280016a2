/*
 * Puts widgets around an AniComposer, which holds the folder, the files, the frames and the
 * interval. Controls pass the user's actions to m_rules, and showFolder or showFrames then
 * rebuilds the lists from it rather than editing them in place. While a rebuild runs, m_showing
 * keeps the lists' signals from being taken for the user's. Creating stops any playing, writes the
 * file, loads it into the inherited player and plays it as the pointer; the X11 and set exports
 * start no playing.
 */
#include "app/ani_composer_window.h"

#include "ani/ani_cursor_set.h"
#include "ani/ani_viewer.h"
#include "ani/ani_xcursor.h"
#include "app/form_kit.h"
#include "services/language_pack.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace pv {
namespace {

// Top of the row below the group boxes, which end at 4 + 214 = 218. The window is 226 + 104 = 330
// high, and its lowest button ends at 226 + 64 + 26 = 316.
constexpr int PreviewTop = 226;

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    b->setAutoDefault(false); // Enter is Create wherever the focus is
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    b->setPalette(p);
    return b;
}

QListWidget* list(QWidget* parent, const char* name, QRect at) {
    auto* l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(at);
    // Its items are file names, not texts of the language file.
    l->setProperty(NoLanguageProperty, true);
    return l;
}

// Folder entries indented by their depth below the root.
QString folderText(const QString& path) {
    // The root is returned as it is, since its dirName is empty and would leave a blank row.
    if (path == QLatin1String("/")) return path;
    // Each slash gives two spaces, so /usr/share has a depth of two and becomes four spaces
    // followed by share.
    const int depth = int(path.count(QLatin1Char('/')));
    return QString(2 * depth, QLatin1Char(' ')) + QDir(path).dirName();
}

} // namespace

frmAni::frmAni(Editor& editor, const FormKit& kit, QWidget* parent)
    : AniPointerDialog(editor, kit, parent), m_rules(editor) {
    setObjectName(QStringLiteral("frmAni"));
    setWindowTitle(QStringLiteral("Create Animated Cursor"));
    // The controls must exist before the rules' values are written into them below. Setting the
    // interval also fires textChanged, which puts the same text back into the rules.
    buildControls();

    // Load
    m_rules.Form_Load();
    picPrev->setFixedSize(m_rules.previewSize());
    txtInterval->setText(m_rules.txtInterval);
    showFolder();
    showFrames();
}

void frmAni::buildControls() {
    setFixedSize(520, PreviewTop + 104);

    auto* frame4 = new QGroupBox(QStringLiteral("Folder"), this);
    frame4->setObjectName(QStringLiteral("Frame4"));
    frame4->setGeometry(8, 4, 186, 214);
    drvDrive = new QComboBox(frame4);
    drvDrive->setObjectName(QStringLiteral("drvDrive"));
    drvDrive->setGeometry(8, 20, 170, 22);
    drvDrive->setProperty(NoLanguageProperty, true);
    drDir = list(frame4, "drDir", QRect(8, 46, 170, 160));
    // Mouse events go to the list's viewport, not to the list, so the filter sits there and
    // eventFilter compares against it.
    drDir->viewport()->installEventFilter(this);

    auto* frame1 = new QGroupBox(QStringLiteral("Frames"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    frame1->setGeometry(200, 4, 312, 214);
    fleFile = list(frame1, "fleFile", QRect(8, 20, 114, 186));
    lstFiles = list(frame1, "lstFiles", QRect(184, 20, 120, 186));
    auto* add = button(frame1, "cmdAdd", "->", QRect(127, 40, 52, 23));
    auto* addAll = button(frame1, "cmdAddAll", "->>>", QRect(127, 70, 52, 23));
    auto* remove = button(frame1, "cmdDelete", "<-", QRect(127, 116, 52, 23));
    auto* removeAll = button(frame1, "cmdDeleteAll", "<<<-", QRect(127, 146, 52, 23));

    picPrev = new QLabel(this);
    picPrev->setObjectName(QStringLiteral("picPrev"));
    picPrev->setProperty(NoLanguageProperty, true);
    picPrev->move(8, PreviewTop);
    picPrev->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picPrev->setAutoFillBackground(true);
    QPalette white = picPrev->palette();
    white.setColor(QPalette::Window, Qt::white);
    picPrev->setPalette(white);

    auto* label1 = new QLabel(QStringLiteral("Interval:"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(86, PreviewTop + 4, 62, 20);
    txtInterval = new QLineEdit(this);
    txtInterval->setObjectName(QStringLiteral("txtInterval"));
    txtInterval->setGeometry(150, PreviewTop + 2, 60, 22);
    // The user's number, kept when the window becomes active again.
    txtInterval->setProperty(NoLanguageProperty, true);
    auto* label2 = new QLabel(QStringLiteral("msecs."), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(216, PreviewTop + 4, 60, 20);

    // The doubled ampersand shows as one; a single one would mark a shortcut key instead.
    auto* create = button(this, "cmdCreate", "Create ANI && Test", QRect(290, PreviewTop, 130, 26));
    create->setDefault(true);
    auto* exit = button(this, "cmdExit", "Exit", QRect(428, PreviewTop, 84, 26));
    // Under both buttons above: the German caption needs the width.
    auto* xcursor =
        button(this, "cmdCreateXcursor", "Create X11 Cursor", QRect(290, PreviewTop + 32, 222, 26));
    // A folder of role-named frames is a cursor set.
    auto* exportSet = button(this, "cmdExportSet", "Export Set...", QRect(290, PreviewTop + 64, 222, 26));
    lblPlaying->setGeometry(86, PreviewTop + 35, 196, 20);

    connect(drvDrive, &QComboBox::activated, this, [this](int index) {
        m_rules.drvDrive_Change(drvDrive->itemText(index));
        showFolder();
    });
    // The full path comes from UserRole, as the row's text holds only the indented last part. The
    // lists are refilled only when setFolder returns true.
    connect(drDir, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (m_rules.setFolder(item->data(Qt::UserRole).toString())) showFolder();
    });
    // Follows the current row rather than clicks, so moving with the arrow keys previews too.
    connect(fleFile, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing) showPreview(m_rules.fleFile_Click(row));
    });
    connect(fleFile, &QListWidget::itemDoubleClicked, this, [this] {
        m_rules.cmdAdd_Click();
        showFrames();
    });
    connect(lstFiles, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing) showPreview(m_rules.lstFiles_Click(row));
    });
    connect(txtInterval, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_rules.txtInterval = text; });
    connect(add, &QPushButton::clicked, this, [this] {
        m_rules.cmdAdd_Click();
        showFrames();
    });
    connect(addAll, &QPushButton::clicked, this, [this] {
        m_rules.cmdAddAll_Click();
        showFrames();
    });
    // The other changes to the frame list leave the preview alone; this one shows the frame that
    // is selected afterwards.
    connect(remove, &QPushButton::clicked, this, [this] {
        m_rules.cmdDelete_Click();
        showFrames(true);
    });
    connect(removeAll, &QPushButton::clicked, this, [this] {
        m_rules.cmdDeleteAll_Click();
        showFrames();
    });
    connect(create, &QPushButton::clicked, this, &frmAni::cmdCreate_Click);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
    connect(xcursor, &QPushButton::clicked, this, [this] {
        stopPlaying();
        pv::cmdCreateXcursor_Click(m_editor, m_rules);
    });
    connect(exportSet, &QPushButton::clicked, this, [this] {
        stopPlaying();
        pv::cmdExportSet_Click(m_editor, m_rules);
    });
}

void frmAni::showFolder() {
    // Clearing fleFile can change its current row to -1 and emit currentRowChanged. The flag has
    // to stay set until the last list is filled, or fleFile_Click would run with that row.
    m_showing = true;
    drvDrive->clear();
    drvDrive->addItems(m_rules.drives());
    drvDrive->setCurrentIndex(int(m_rules.drives().indexOf(m_rules.drive())));
    drDir->clear();
    for (const QString& path : m_rules.folderListing()) {
        auto* item = new QListWidgetItem(folderText(path), drDir);
        item->setData(Qt::UserRole, path);
        item->setToolTip(path);
        if (path == m_rules.folder()) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            drDir->setCurrentItem(item);
        }
    }
    fleFile->clear();
    fleFile->addItems(m_rules.files());
    m_showing = false;
}

void frmAni::showFrames(bool previewSelection) {
    m_showing = true;
    lstFiles->clear();
    for (const QString& path : m_rules.frames) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), lstFiles);
        item->setToolTip(path); // frames of other folders share names
    }
    // Done while m_showing is still set, so the rules' own selection isn't reported back to them
    // as a click; -1 leaves no row current.
    lstFiles->setCurrentRow(m_rules.selectedFrame);
    m_showing = false;
    // Selecting after a delete shows that frame, as a click on it would.
    if (previewSelection && m_rules.selectedFrame >= 0)
        showPreview(m_rules.lstFiles_Click(m_rules.selectedFrame));
}

void frmAni::showPreview(const std::optional<QImage>& picture) {
    // Without a picture the label keeps the one it had, so the preview doesn't go blank.
    if (picture) picPrev->setPixmap(QPixmap::fromImage(*picture));
}

void frmAni::cmdCreate_Click() {
    // A test still running would hold the mouse away from the save dialog.
    stopPlaying();
    // The pv:: is needed: inside the class the plain name finds this member function and would
    // call it again without end.
    const auto written = pv::cmdCreate_Click(m_editor, m_rules);
    if (!written) return;
    // Frames too large to play together: the file is written, the reason shown.
    if (loadForViewing(m_editor, m_player, *written)) startPlaying();
}

void frmAni::dress() {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Label", {"Label1", "Label2"}},
                 {"Frame", {"Frame1"}},
                 {"Title", {"lblPlaying"}},
                 {"Button",
                  {"cmdAdd", "cmdAddAll", "cmdDelete", "cmdDeleteAll", "cmdCreate",
                   "cmdCreateXcursor", "cmdExportSet", "cmdExit"}}});
}

void frmAni::keyPressEvent(QKeyEvent* event) {
    // Return and the keypad's Enter are taken before QDialog sees them, so Create runs even with
    // the focus on another button. They arrive here because buttons without auto-default pass them
    // on to the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdCreate_Click();
        return;
    }
    AniPointerDialog::keyPressEvent(event);
}

bool frmAni::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the list handles the release itself; the event then goes through the base filter
    // rather than being swallowed here.
    if (watched == drDir->viewport() && event->type() == QEvent::MouseButtonRelease)
        m_rules.drDir_MouseUp();
    return AniPointerDialog::eventFilter(watched, event);
}

} // namespace pv
