#pragma once
// The editor state: everything the main window owns, held without a widget so
// that a test can build one, run commands on it and read the result. The
// commands themselves are free functions in the folder of their subsystem.

#include "colour.h"
#include "dialogs.h"
#include "history.h"
#include "settings_store.h"
#include "surface.h"

#include <QMap>
#include <QObject>
#include <QRectF>
#include <QStringList>
#include <cstdint>
#include <functional>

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

enum class Button { Left = 1, Right = 2, Middle = 4 };

class Editor : public QObject {
    Q_OBJECT
public:
    Editor(Dialogs& dialogs, SettingsStore& settings, QObject* parent = nullptr);

    Dialogs& dialogs;
    SettingsStore& settings;

    // --- document -------------------------------------------------------------
    Surface picReal;
    Surface picContainer; // 321 x 321 canvas
    Surface picTemp;
    std::int16_t IconWidth = 32;
    std::int16_t IconHeight = 32;
    std::int16_t CellWidth = 10;
    std::int16_t CellHeight = 10;
    Colour TransparentColor = RGB(197, 197, 197);
    bool Resize_it = false;
    QString lblD;                          // size text
    QRect Shape3{235, 85, 36, 36};         // red backing around the preview
    static constexpr QPoint picRealPos{239, 89};

    // --- canvas overlays ------------------------------------------------------
    Overlay Line2;
    Overlay Shape1;
    Overlay shRect;
    Overlay picMove;
    Surface picMovePicture; // what the floating selection shows

    // --- tools -----------------------------------------------------------------
    bool pixelDraw = false, eraseIt = false, canDraw = false;
    bool lineDraw = false, lineOKDraw = false;
    bool rectDraw = false, fillBoxDraw = false, rectOKDraw = false;
    bool circleDraw = false, fillCircleDraw = false, circleOKDraw = false;
    bool floodDraw = false, textDraw = false, pickColor = false, ChangeColor = false;
    bool selRegion = false, okToMove = false;
    bool regionDrag = false, moveDrag = false;
    std::int16_t BrushWidth = 0;
    bool frameBWVisible = false;
    int canvasCursor = 0;       // 0..4 as the cursor table, 5 = hand
    bool Timer1Enabled = false;
    QString armedTool;          // tool-box name of the armed tool, for the view
    Colour penColor = 0;
    double startX = 0, startY = 0;
    double TextX = 0, TextY = 0;

    // --- colours ---------------------------------------------------------------
    Colour PicMseColor = RGB(255, 0, 0);    // left drawing colour
    Colour PicMseColorR = RGB(255, 255, 0); // right drawing colour
    Colour buttonColour(int button) const { return button == 1 ? PicMseColor : PicMseColorR; }

    // --- history ---------------------------------------------------------------
    History history;
    bool cmdUndoVisible = false;
    bool cmdRedoVisible = false;

    // --- document file ---------------------------------------------------------
    QString lblPath;       // document path
    QString caption;       // window caption
    QString txtTitle;      // file-name part shown over the canvas
    bool Modified = false;
    int SaveDepth = 8;
    bool DialogCancelled = false;
    QString tempIconPath;  // the per-user "temp.ico"
    QStringList RecentFileList = QStringList(6, QString()); // as last read from the store, newest first

    // --- readouts --------------------------------------------------------------
    QString lblMsePos;
    QString lblRGB;
    QString Label5;

    // --- language --------------------------------------------------------------
    QStringList MessageTable;
    QString LanguageName = QStringLiteral("English");
    QString LanguageFile;
    // Message by number; "Defalut" beyond the loaded table.
    QString msg(int index) const;

    // --- toolbar button states by name -----------------------------------------
    QMap<QString, bool> skinButtonEnabled;
    void EnableSkinButt(const QString& buttonSkinName, bool enabledState);
    bool isSkinButtonEnabled(const QString& name) const { return skinButtonEnabled.value(name, true); }

    // Whether the clipboard holds a bitmap; the application plugs in the real one.
    std::function<bool()> clipboardHasImage = [] { return false; };

    // "Refresh the window": views re-read the state.
    void refresh() { emit changed(); }
    // "Give the keyboard focus to the canvas".
    void focusCanvas() { emit canvasFocusRequested(); }

signals:
    void changed();
    void canvasFocusRequested();
};

} // namespace pv
