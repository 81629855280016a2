#pragma once
// Everything that waits for the user goes through this seam: the application
// answers with real Qt dialogs, tests with a script of answers.

#include "colour.h"

#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

namespace pv {

class Editor;
struct IconFamily; // formats/icon_family.h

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
        QString title;      // the dialog's caption; empty: the toolkit's own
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
    // The font dialog with its effects: font, styles and a text colour.
    struct FontChoice {
        QFont font;
        Colour colour = 0;
    };
    virtual std::optional<FontChoice> chooseFont(const FontChoice& initial) = 0;

    // The bit-depth dialog: 1, 4, 8, 24 or 32, or nullopt when cancelled. It
    // starts at `initialDepth`, or where it was left when that is 0.
    virtual std::optional<int> askSaveDepth(int initialDepth) = 0;
    // Image > Image Depth: the depth an image is written at, whether a
    // 32-bit one is stored as PNG, and whether every image of the family
    // takes it. The window opens on `initial`; `several`: the family has
    // other images. nullopt when cancelled.
    struct ImageDepth {
        int depth = 32;
        bool png = false;
        bool everyImage = false;
    };
    virtual std::optional<ImageDepth> askImageDepth(const ImageDepth& initial, bool several) = 0;
    // The hotspot dialog over the scratch icon; true unless cancelled. With
    // an initial hotspot, that one is already chosen (OK writes it).
    virtual bool setCursorHotspot(const QString& tempIcon, const QString& targetPath,
                                  std::optional<QPoint> initial) = 0;
    // What the text dialog hands back on OK: one line of text, its font and
    // the colour to draw it in.
    struct PlacedText {
        QString text;
        QFont font;
        Colour colour = 0;
    };
    // The text dialog, its text colour first set to `colour` (the pressed
    // button's); nullopt when cancelled.
    virtual std::optional<PlacedText> placeText(Colour colour) = 0;

    // A picture larger than allowed, to be fitted by the import windows.
    struct ImportRequest {
        QImage picture;
        int IconWidth = 32, IconHeight = 32; // the size the chosen area is fitted to
        Colour TransparentColor = RGB(197, 197, 197);
        QString transparentText; // the main window's transparent-colour label
        bool ImportForPaste = false;
    };
    // What Import delivers. A file: the new image of IconWidth x IconHeight
    // with the chosen preview at the top-left, and the cell sizes the import
    // sets (320 / the preview's sides). A paste: the picture for picCB, the
    // preview's size; the cell sizes are 0.
    struct ImportResult {
        QImage picture;
        std::int16_t CellWidth = 0, CellHeight = 0;
    };
    // nullopt when cancelled (Cancel, Escape or the close box).
    virtual std::optional<ImportResult> importPicture(const ImportRequest& request) = 0;
    // The icon-size dialog: the size it accepted (its own checks passed), or
    // nullopt when cancelled.
    virtual std::optional<QSize> askIconSize() = 0;
    // Add Image: the new image's size (1 to 256 a side) and whether it is
    // made from the current image (else blank); nullopt when cancelled.
    struct NewImage {
        QSize size;
        bool fromCurrent = false;
    };
    virtual std::optional<NewImage> askNewImage() = 0;

    // What File > Export Cursor Set asks in one window: the source folder
    // (an X11 cursor theme or a folder of role-named cursors), the output
    // folder, the scheme's name and the sizes ("32,48,64"; empty: the
    // source's own).
    struct CursorSetForm {
        QString source, outDir, name, sizes;
    };
    // The window opened on `initial`; nullopt when cancelled.
    virtual std::optional<CursorSetForm> askCursorSet(const CursorSetForm& initial) = 0;

    // Make Every Size: square sides to make from the current image. The
    // window marks `present` (the icon holds them), does not offer `current`
    // (the current image's side) and starts with `checked` ticked.
    struct EverySizeRequest {
        QList<int> present, checked;
        int current = 0;
    };
    // The sides ticked; nullopt when cancelled.
    virtual std::optional<QList<int>> askEverySize(const EverySizeRequest& request) = 0;

    // The windows that run until the user leaves them and hand nothing back:
    // the animated-cursor composer and viewer (which work on `e`), and the
    // about box.
    virtual void composeAnimatedCursor(Editor& e) = 0;
    virtual void viewAnimatedCursor(Editor& e) = 0;
    virtual void showAbout() = 0;
    // The images of an icon or cursor file as Windows draws them, over light,
    // dark and checkered ground, with what Windows will make of them; the
    // reduction counts blend partly clear pixels over `transparent`.
    virtual void showWindowsLook(const IconFamily& family, Colour transparent) = 0;
    // The manual's page (a local HTML file) in the help window, which stays
    // open beside the others; a missing page is shown as missing, with its path.
    virtual void showManual(const QString& page) = 0;

    // "Let pending window events run".
    virtual void processEvents() {}
};

} // namespace pv
