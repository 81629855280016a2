#pragma once
// Windows metafiles (WMF, placeable or not), drawn through libwmf.
//
// libwmf trusts the file: it allocates what the header says the largest
// record needs, draws at whatever size the frame names and takes as long as
// the records ask. So the header is checked and mended before libwmf sees
// it, the picture is drawn at most MaxMetafilePixels large (a larger
// metafile is drawn smaller, keeping its proportions: it is a drawing, not
// pixels), and drawing that takes more than MaxMetafileMilliseconds of
// processor time is abandoned.

#include "document/colour.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace pv {

constexpr qint64 MaxMetafilePixels = 1024 * 1024;
constexpr int MaxMetafileMilliseconds = 1000;

struct DrawnMetafile {
    QImage image;  // RGB32 over the transparent colour
    QString error; // a readable reason when it could not be drawn
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// Draws at the metafile's own size at 96 dpi, or smaller within the budget.
DrawnMetafile loadMetafile(const QByteArray& bytes, Colour transparent);

// True for the placeable key or a plain METAHEADER (type 1 or 2, 9 words).
bool looksLikeMetafile(const QByteArray& head);

} // namespace pv
