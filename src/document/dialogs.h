#pragma once
// Everything that waits for the user goes through this seam: the application
// answers with real Qt dialogs, tests with a script of answers.

#include "colour.h"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace pv {

class Dialogs {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Icon { None, Critical, Exclamation, Information, Question };
    enum class Answer { Ok, Yes, No, Cancel };

    struct FileRequest {
        QString filter;     // "Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp"
        int filterIndex = 1;
        QString folder;     // initial folder, may be empty
        QString fileName;   // initial file name, may be empty
        bool mustExist = false;
    };
    struct FileChoice {
        QString path;
        int filterIndex = 1;
    };

    virtual ~Dialogs() = default;

    virtual Answer message(const QString& text, const QString& title, Buttons buttons,
                           Icon icon) = 0;
    // nullopt: cancelled.
    virtual std::optional<FileChoice> openFile(const FileRequest& request) = 0;
    virtual std::optional<FileChoice> saveFile(const FileRequest& request) = 0;
    virtual std::optional<Colour> chooseColour(Colour initial) = 0;
    virtual std::optional<QFont> chooseFont(const QFont& initial) = 0;

    // The bit-depth dialog: 1, 4, 8 or 24, or nullopt when cancelled.
    virtual std::optional<int> askSaveDepth() = 0;
    // The hotspot dialog over the scratch icon; true unless cancelled.
    virtual bool setCursorHotspot(const QString& tempIcon, const QString& targetPath) = 0;
    // The text dialog; draws into the document itself and returns when closed.
    virtual void placeText(double textX, double textY) = 0;
    // The import windows for a picture larger than an icon: the fitted image
    // of the target size, or nullopt when refused.
    virtual std::optional<QImage> importPicture(const QImage& picture, int targetWidth,
                                                int targetHeight) = 0;
    // The icon-size dialog: the size it accepted (its own checks passed), or
    // nullopt when cancelled. Until the application plugs the dialog in, it
    // answers as cancelled.
    virtual std::optional<QSize> askIconSize() { return std::nullopt; }

    // "Let pending window events run".
    virtual void processEvents() {}
};

} // namespace pv
