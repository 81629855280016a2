#pragma once
// The dialogs seam answered by real Qt dialogs over the main window.

#include "document/dialogs.h"

#include <QPointer>
#include <QWidget>

namespace pv {

class Form2;
class frmSize;
class frmAddImage;
class Form4;
class frmHelp;
class FormKit;
class IniFile;

class QtDialogs : public Dialogs {
public:
    // The modal windows take their texts and skin from `kit`.
    explicit QtDialogs(const FormKit& kit, QWidget* owner = nullptr);
    ~QtDialogs() override;
    // The window the dialogs are modal to; until it is set, the screen.
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<FileChoice> openFile(const FileRequest& request) override;
    std::optional<FileChoice> saveFile(const FileRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<int> askSaveDepth(int initialDepth) override;
    std::optional<ImageDepth> askImageDepth(const ImageDepth& initial, bool several) override;
    std::optional<QSize> askIconSize() override;
    std::optional<CursorSetForm> askCursorSet(const CursorSetForm& initial) override;
    std::optional<QList<int>> askEverySize(const EverySizeRequest& request) override;
    std::optional<NewImage> askNewImage() override;
    bool setCursorHotspot(const QString& tempIcon, const QString& targetPath,
                          std::optional<QPoint> initial) override;
    std::optional<PlacedText> placeText(Colour colour) override;
    std::optional<ImportResult> importPicture(const ImportRequest& request) override;
    void composeAnimatedCursor(Editor& e) override;
    void viewAnimatedCursor(Editor& e) override;
    void showAbout() override;
    void showWindowsLook(const IconFamily& family, Colour transparent) override;
    void showManual(const QString& page) override;
    void processEvents() override;

    // "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp" -> Qt name filters, each
    // file type named as section "FileTypes" of the language file names it
    // (key: the type's name in the filter; the name itself when missing).
    static QStringList nameFilters(const QString& pipeFilter, const IniFile& language);

private:
    std::optional<FileChoice> fileDialog(const FileRequest& request, bool save);
    const FormKit& m_kit;
    QPointer<QWidget> m_owner;
    // Kept between uses: they remember the user's last choice. The owner,
    // when there is one, deletes them with itself (the main window goes
    // before this object). The help window has no owner and stays open
    // beside the others.
    QPointer<Form2> m_form2;
    QPointer<frmSize> m_frmSize;
    QPointer<frmAddImage> m_addImage;
    QPointer<Form4> m_form4;
    QPointer<frmHelp> m_help;
};

} // namespace pv
