/*
 * Shows two buttons and plays the chosen .ani file as the pointer. Open stops the current playing,
 * asks for a path, loads the file into the inherited player and starts it; a cancelled dialog or a
 * refused file leaves nothing playing. Stopping on a click, on hiding or on closing comes from
 * AniPointerDialog.
 */
#include "app/ani_viewer_window.h"

#include "ani/ani_viewer.h"
#include "app/form_kit.h"

#include <QLabel>
#include <QPushButton>

namespace pv {
namespace {

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect at) {
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(at);
    QPalette p = b->palette();
    p.setColor(QPalette::Button, QColor(0xFF, 0xFF, 0xC0));
    b->setPalette(p);
    return b;
}

} // namespace

ViewAni::ViewAni(Editor& editor, const FormKit& kit, QWidget* parent)
    : AniPointerDialog(editor, kit, parent) {
    setObjectName(QStringLiteral("ViewAni"));
    setWindowTitle(QStringLiteral("View Animated Cursor"));
    // Room around the buttons: the pointer plays over the dialog.
    setFixedSize(256, 96);
    auto* open = button(this, "cmdOpen", "Open .ani file", QRect(16, 34, 130, 28));
    auto* exit = button(this, "cmdExit", "Exit", QRect(156, 34, 84, 28));
    lblPlaying->setGeometry(16, 8, 224, 20);
    connect(open, &QPushButton::clicked, this, &ViewAni::cmdOpen_Click);
    connect(exit, &QPushButton::clicked, this, &QDialog::close);
}

void ViewAni::cmdOpen_Click() {
    // The mouse grab must end before the file dialog opens, or clicks meant for that dialog would
    // come here.
    stopPlaying();
    const auto path = pv::cmdOpen_Click(m_editor);
    if (path && loadForViewing(m_editor, m_player, *path)) startPlaying();
}

void ViewAni::dress() {
    m_kit.dress(this, QStringLiteral("smallForm"),
                {{"Button", {"cmdOpen", "cmdExit"}}, {"Title", {"lblPlaying"}}});
}

} // namespace pv
