#pragma once
// The editor state: everything the main window owns, held without a widget so
// that a test can build one, run commands on it and read the result. The
// commands themselves are free functions in the folder of their subsystem.

#include "armed_tool.h"
#include "clipboard.h"
#include "colour.h"
#include "dialogs.h"
#include "family.h"
#include "history_stacks.h"
#include "settings_store.h"
#include "surface.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <cstdint>
#include <optional>

namespace pv {

// A preview or selection shape drawn over the canvas (not part of its drawing),
// in canvas units.
struct Overlay {
    bool visible = false;
    double left = 0, top = 0, width = 0, height = 0; // Shape1, shRect, picMove
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;           // Line2
    Colour borderColor = 0;
    Colour fillColor = 0;
    bool oval = false;      // Shape1: rectangle or oval
    bool solid = false;     // inside filled (true) or transparent
    int borderWidth = 1;    // screen pixels
    bool dotted = true;     // shRect: dotted or dash-dot (the crawl)
};

// The document: the actual-size picture and its size rules.
struct DocState {
    Surface picReal;
    std::int16_t IconWidth = 32;
    std::int16_t IconHeight = 32;
    std::int16_t CellWidth = 10;
    std::int16_t CellHeight = 10;
    Colour TransparentColor = RGB(197, 197, 197);
    bool Resize_it = false;
};

// Index of the canvas cursor: 0..4 as the cursor table, then the hand.
inline constexpr int HandCursor = 5;

// What the views show besides the document: the canvas raster and its
// overlays, readouts, and which controls are shown or enabled.
struct ViewState {
    Surface picContainer; // 321 x 321 canvas
    Surface picTemp;
    Overlay Line2;
    Overlay Shape1;
    Overlay shRect;
    Overlay picMove;
    Surface picMovePicture; // what the floating selection shows
    bool frameBWVisible = false;
    int canvasCursor = 0;   // see HandCursor
    bool Timer1Enabled = false;
    bool cmdUndoVisible = false;
    bool cmdRedoVisible = false;
    // What the readouts show: a colour (lblRGB) and the pointer's column and
    // row from 1 (lblMsePos); none when cleared. The views word them.
    std::optional<Colour> readoutColour;
    std::optional<QPoint> readoutCell;
    // The canvas's magnification: 0 stretches the image over the canvas by
    // the cell sizes, else screen pixels per image pixel. `scroll` is the
    // part of the magnified image scrolled off the top left, in screen pixels.
    int zoom = 0;
    QPoint scroll;
    bool gridWanted = true; // View > Grid
};

// What a change touched, so that a view updates only that.
struct Changes {
    enum : unsigned {
        Pixels = 1,    // the document's pixels or size; `pixels` says which
        Canvas = 2,    // the canvas raster, its overlays and cursor, the crawl
        Tool = 4,      // the armed tool and its brush
        Colours = 8,   // the drawing colours and the transparent colour
        File = 16,     // the file behind the document, the recent files
        Commands = 32, // what the commands may do
        All = 63,
        // Said only by the code that changes them, not part of All: the
        // readouts, and the user's choice of a transparent colour.
        Readouts = 64,
        TransparentChosen = 128,
    };
    unsigned what = All;
    QRect pixels; // the document pixels written since the last change, in image pixels
};

// The region selection and the pasted picture. A selection exists while
// view.shRect is visible; its pixels are columns xDelLo..xdelHi and rows
// yDelLo..ydelHi, both ends included.
struct SelectionState {
    int xDelLo = 0, xdelHi = -1, yDelLo = 0, ydelHi = -1;
    QRect picClip;       // the same rectangle as Copy takes it, in image pixels
    Surface picCB;       // the pasted picture at actual size
    Surface picCBmask;   // white where picCB is transparent, black elsewhere
    Surface picCBsprite; // black where picCB is transparent, its colour elsewhere
};

// The file behind the document.
struct FileState {
    QString lblPath;       // the file the next Save writes; the untitled name when none
    QString caption;       // window caption
    QString txtTitle;      // file-name part shown over the canvas
    bool Modified = false;
    int SaveDepth = 8;     // for documents without a depth of their own
    // What the document's own file holds, so that Save writes it back the
    // same way: its depth (0: none, SaveDepth applies) and a cursor's hotspot.
    int depth = 0;
    std::optional<QPoint> hotspot;
    // What Save As offers a document that has no file of its own yet.
    QString proposedName;
    QString tempIconPath;  // the per-user "temp.ico"
    QStringList RecentFileList = QStringList(6, QString()); // as last read from the store, newest first
};

// The text of a message that the language file does not provide.
inline constexpr char MissingMessageText[] = "Defalut";

// The loaded language file's messages.
struct LanguageState {
    QStringList MessageTable;
    // Between message 28 and the pointer's column and row in the position readout.
    QString positionWords = QStringLiteral(" (X,Y) is ");
    QString LanguageName = QStringLiteral("English");
    QString LanguageFile;
    // Message by number; "Defalut" beyond the loaded table.
    QString msg(int index) const;
};

class Editor : public QObject {
    Q_OBJECT
public:
    Editor(Dialogs& dialogs, SettingsStore& settings, Clipboard& clipboard,
           QObject* parent = nullptr);

    Dialogs& dialogs;
    SettingsStore& settings;
    Clipboard& clipboard;

    DocState doc;
    ToolState tool;
    ViewState view;
    SelectionState sel;
    FileState file;
    FamilyState family;
    LanguageState lang;
    History history;

    // The product's name, as captions and the settings store use it.
    static inline const QString AppName = QStringLiteral("Pixelvane");

    // "The toolbar buttons may have changed": the views re-read each
    // button's rule from the command table.
    void EnableSkinButt() { refresh(Changes::Commands); }
    // "Refresh the window": views re-read what `what` names; the document
    // pixels written since the last refresh are always named.
    void refresh(unsigned what = Changes::All);
    // "Give the keyboard focus to the canvas".
    void focusCanvas() { emit canvasFocusRequested(); }
    // Exit: the window closes as its close box would, asking to save first.
    void requestClose() { emit closeRequested(); }

signals:
    void changed(const pv::Changes& what);
    // A file was opened or saved (after it joined the recent files).
    void fileUsed(const QString& path);
    void canvasFocusRequested();
    void closeRequested();
    // A right press on the floating selection: show mnuPopUp at this point
    // (canvas units).
    void popUpMenuRequested(double x, double y);
};

} // namespace pv
