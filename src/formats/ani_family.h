#pragma once
// Animated cursors whose frames are whole families: every frame holds every
// size, each image with its own hotspot, and each frame has its own rate.
// The step sequence says which frame each step shows.
//
// The file keeps a rate per step; a frame shown by several steps takes the
// rate of its first step (frames no step shows, the header's rate).

#include "formats/icon_family.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace pv {

struct AnimatedCursor {
    QList<IconFamily> frames;
    QList<quint32> rates;  // 1/60 s, one a frame
    QList<int> sequence;   // the frame of each step; empty: every frame once, in order
    QString title, author; // INFO texts; empty: the composer's fixed ones
};

struct DecodedAnimatedCursor {
    AnimatedCursor cursor;
    QList<quint32> stepRates; // as the file has them, one a step
    QString error;            // why the file was refused; empty on success
    bool ok() const { return error.isEmpty(); }
};

// The file's structure is checked by the animated-cursor reader, the sizes
// of every image of every frame against its pixel limit before any pixel is
// decoded, then each frame by the icon family reader.
DecodedAnimatedCursor decodeAnimatedCursor(const QByteArray& bytes);

// The steps actually played: the sequence, or every frame once.
QList<int> playedSteps(const AnimatedCursor& cursor);

// Each frame written by the icon family writer (a zero byte added to an odd
// one, so that every chunk keeps an even length for Windows' loader), then
// the file by encodeAniContent: the composer's layout exactly when the rates
// are equal, the steps are the frames in order and no text is given. Empty,
// with the reason, when a frame cannot be encoded or the steps do not fit.
QByteArray encodeAnimatedCursor(const AnimatedCursor& cursor, QString* reason = nullptr);

} // namespace pv
