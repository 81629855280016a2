#pragma once
// The animated-cursor reader: RIFF "ACON" files with their "anih" header,
// optional "rate" and "seq " chunks and a "fram" list of "icon" frames, each
// an icon or cursor file read by our own icon reader.
//
// Every size is checked against the bytes at hand before it is used, nothing
// is allocated for a count the file merely claims, and a refusal says why.
// A chunk of odd length is followed by a zero pad byte in proper files;
// older writers left it out, so the pad is skipped only when it is zero.

#include "document/colour.h"
#include "formats/ico_reader.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>

namespace pv {

inline constexpr qint64 MaxAniFileBytes = 64 * 1024 * 1024;
inline constexpr int MaxAniFrames = 65536;
inline constexpr int MaxAniSteps = 65536;
// All frames together, decoded: 64 MiB of 32-bit pixels.
inline constexpr qint64 MaxAniPixels = 16 * 1024 * 1024;

// The 36-byte "anih" chunk.
struct AniHeader {
    quint32 cbSize = 0;
    quint32 nFrames = 0;
    quint32 nSteps = 0;
    quint32 iWidth = 0, iHeight = 0, iBitCount = 0, nPlanes = 0; // raw frames only
    quint32 iDispRate = 0;    // 1/60 s a step when there is no "rate" chunk
    quint32 bfAttributes = 0; // bit 0: icon frames; bit 1: a "seq " chunk orders them
};

// A parsed file: the structure, checked, with the frames still as bytes.
struct AniFile {
    AniHeader header;
    QList<QByteArray> frames; // the "icon" chunks, the first nFrames, stored order
    QList<int> sequence;      // frame of each step
    QList<quint32> rates;     // 1/60 s of each step
    bool hasRateChunk = false;
    bool hasSequenceChunk = false;
    QString title, author; // INFO "INAM" and "IART", when present
    QString error;         // why the file was refused; empty on success
    bool ok() const { return error.isEmpty(); }
};

AniFile parseAni(const QByteArray& bytes);

// One frame ready to be a pointer.
struct AniFrameImage {
    QImage image;   // ARGB32, transparent pixels with alpha 0
    QPoint hotspot; // a cursor's own; an icon's centre
    int depth = 0;  // bits per pixel of the image shown
    bool isCursor = false;
    QString error;
    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// The image decodeIcon shows, with its transparency as alpha.
AniFrameImage decodeAniFrame(const QByteArray& frame);

struct DecodedAni {
    AniFile file;
    QList<AniFrameImage> frames;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Parses and decodes every frame; refuses the file when any frame is not an
// icon or cursor, or when the frames together pass MaxAniPixels.
DecodedAni decodeAni(const QByteArray& bytes);

// The first stored frame as the icon reader shows it, transparent pixels in
// `transparent`, with a cursor's hotspot; the error names the frame.
DecodedIcon decodeFirstAniFrame(const AniFile& ani, Colour transparent);

// Reads a file through the bounded reader (at most MaxAniFileBytes).
QByteArray readAniBytes(const QString& path, QString* error);
DecodedAni loadAni(const QString& path);
AniFile loadAniFile(const QString& path);

// Whether the bytes start like an animated cursor ("RIFF" .... "ACON").
bool looksLikeAni(const QByteArray& head);

} // namespace pv
