#pragma once
// The dialogs seam answered by real Qt dialogs over the main window.

#include "document/dialogs.h"

#include <QPointer>
#include <QWidget>
#include <functional>

namespace pv {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(QWidget* owner = nullptr) : m_owner(owner) {}
    void setOwner(QWidget* owner) { m_owner = owner; }

    Answer message(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    std::optional<FileChoice> openFile(const FileRequest& request) override;
    std::optional<FileChoice> saveFile(const FileRequest& request) override;
    std::optional<Colour> chooseColour(Colour initial) override;
    std::optional<FontChoice> chooseFont(const FontChoice& initial) override;
    std::optional<int> askSaveDepth() override;
    bool setCursorHotspot(const QString& tempIcon, const QString& targetPath) override;
    std::optional<PlacedText> placeText(Colour colour) override;
    std::optional<ImportResult> importPicture(const ImportRequest& request) override;
    void processEvents() override;

    // The modal forms of the file and text commands, plugged in by the main
    // window so this seam stays free of their headers.
    std::function<std::optional<int>()> saveDepthForm;
    std::function<bool(const QString&, const QString&)> hotspotForm;
    std::function<std::optional<PlacedText>(Colour)> textForm;
    std::function<std::optional<ImportResult>(const ImportRequest&)> importForm;
    std::function<QString(int)> messageText;

    // "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp" -> Qt name filters.
    static QStringList nameFilters(const QString& pipeFilter);

private:
    std::optional<FileChoice> fileDialog(const FileRequest& request, bool save);
    QPointer<QWidget> m_owner;
};

} // namespace pv
