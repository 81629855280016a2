#pragma once
// The main window: lays out the controls at their fixed positions, turns Qt
// events into the editor's commands, and shows what the editor state says.

#include "app/form_kit.h"
#include "document/editor.h"
#include "services/language_pack.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QFrame;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace pv {

class CanvasWidget;
class FamilyStrip;
class PreviewWidget;
class QtDialogs;
struct Command;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    Form1(Editor& editor, Dialogs& dialogs, FormKit& kit, QWidget* parent = nullptr);
    ~Form1() override;

    // The start-up steps after the single-instance test; false when the
    // screen check failed and the editor must end.
    bool startUp(const QStringList& arguments);

    // Language
    void Load_Language();
    void LstLang_Click(int index);
    void applyLanguage();

    // QueryUnload: true when the window may close.
    bool queryUnload();

    Editor& editor() { return m_editor; }
    QAction* action(const QString& objectName) const;
    QToolButton* skinButton(const QString& name) const;

public slots:
    // Shows what `changes` names (all of it by default).
    void syncFromEditor(const pv::Changes& changes = pv::Changes());
    // Paths a second start handed over: the window comes up front, then they
    // are opened as File > Open opens a file (asking about unsaved changes).
    void openHandedOverPaths(const QStringList& paths);

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildColourColumn(QWidget* client);
    void buildMenus();
    void buildToolButtons();
    void syncCommandStates();
    void rebuildRecentFiles();
    void openDropped(const QString& path);

    Editor& m_editor;
    Dialogs& m_dialogs;
    FormKit& m_kit;
    QList<std::pair<QAction*, const Command*>> m_commandActions;
    QList<LanguageEntry> m_languages;
    bool m_builtInTexts = false; // no language file could be read

    QWidget* m_client = nullptr;
    QWidget* picToolBar = nullptr;
    QWidget* picToolBox = nullptr;
    QLabel* txtTitle = nullptr;
    QLineEdit* lblD = nullptr;
    QGroupBox* frameBW = nullptr; // its caption comes from the language file
    QComboBox* cmbBW = nullptr;
    QLineEdit* lblMsePos = nullptr;
    QFrame* Shape3 = nullptr;
    PreviewWidget* picReal = nullptr;
    FamilyStrip* familyStrip = nullptr;
    CanvasWidget* picContainer = nullptr;
    QLabel* Label5 = nullptr;
    QPlainTextEdit* lblRGB = nullptr;
    QString m_shownRGB;
    QString m_transparentLabel; // Label5 once the transparent colour was chosen
    int m_shownCursor = -1; // the canvas cursor set now; building one takes a while
    QComboBox* LstLang = nullptr;
    QList<QWidget*> m_swatches;
    QList<QToolButton*> m_skinButtons;
    QList<const Command*> m_buttonCommands; // the row of each of m_skinButtons
    // Set while the canvas handles a pointer move: the move changes the
    // readouts and the pixels, never what a command may do, so the command
    // rules wait for the press, release or key that follows.
    bool m_inPointerMove = false;
    std::array<Colour, 3> m_shownSwatches{NoColour, NoColour, NoColour};
    QList<QAction*> m_recentActions;
    QStringList m_shownRecent{QStringLiteral("\n")}; // what the Recent Files items show now
    QMenu* m_fileMenu = nullptr;
    QAction* m_recentAnchor = nullptr;
    QTimer Timer1;
    const QEvent* m_lastKey = nullptr;
    int m_lastKeyCode = 0;
};

} // namespace pv
