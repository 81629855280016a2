#pragma once
// The import window for a picture larger than the image: the area selector
// with its scroll bars and red outline on top ("frmScroll"), the options
// panel with the "Aspect Ratio" and "Fill" previews below it ("frmSelect"),
// in one window ("MDIForm1") modal to the main window. The rules live in
// ImportRules; this only shows them and turns the mouse into them.

#include "document/dialogs.h"
#include "import/import_rules.h"

#include <QDialog>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QRadioButton;
class QScrollBar;
class QWheelEvent;

namespace pv {

class PictureView;
class PreviewBox;

// What the window needs from the application, as hooks so that it needs no
// header of the main window.
class FormKit;

class FrmImport : public QDialog {
    Q_OBJECT
  public:
    // Texts and skin from `kit`; messages through `dialogs`.
    FrmImport(const Dialogs::ImportRequest& request, const FormKit& kit, Dialogs& dialogs,
              QWidget* parent = nullptr);

    // Shows the window modal to `owner` and waits in a local event loop until
    // it closes: the fitted picture after Import, nothing after Cancel, Escape
    // or the close box (or when the owner goes away meanwhile).
    static std::optional<Dialogs::ImportResult>
    ask(QWidget* owner, const Dialogs::ImportRequest& request, const FormKit& kit,
        Dialogs& dialogs);

    bool ImportDone = false;
    bool ImportAccepted = false;
    const ImportRules& rules() const { return m_rules; }
    // What Import delivered; nothing until then.
    const std::optional<Dialogs::ImportResult>& importResult() const { return m_result; }
    // The widget that shows the picture at one screen pixel per picture pixel.
    QWidget* picInner() const;

    void Command1_Click(); // Import
    void Command2_Click(); // Cancel

  signals:
    void importDone();

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Escape

  private:
    void buildSelector();
    void buildPanel();
    void layoutSelector();
    void scrolled();
    void wheelScroll(QWheelEvent* event);
    void showPreviews();
    void finish(bool accepted);
    void say(const QString& text);

    Dialogs::ImportRequest m_request;
    const FormKit& m_kit;
    Dialogs& m_dialogs;
    ImportRules m_rules;
    std::optional<Dialogs::ImportResult> m_result;

    QWidget* m_scroll = nullptr; // frmScroll
    QWidget* m_select = nullptr; // frmSelect
    QFrame* m_outer = nullptr;
    QWidget* m_viewport = nullptr;
    PictureView* m_inner = nullptr;
    QScrollBar* m_vbar = nullptr;
    QScrollBar* m_hbar = nullptr;
    QPoint m_picturePos;
    PreviewBox* m_picFill = nullptr;
    PreviewBox* m_picRatio = nullptr;
    QRadioButton* m_optFill = nullptr;
    QRadioButton* m_optRatio = nullptr;
    QLabel* m_label1 = nullptr;
    QLabel* m_label2 = nullptr;
};

} // namespace pv
