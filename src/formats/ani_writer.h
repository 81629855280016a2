#pragma once
// The animated-cursor writer: a list of cursor files and an interval become
// one RIFF "ACON" file. The frames are copied whole, once the reader's own
// rules say they are icons or cursors.
//
// File layout (numbers 32-bit little-endian, identifiers 4 ASCII bytes):
//     0  "RIFF", RIFF size = file length - 8 = 154 + 8 N + S
//     8  "ACON"
//    12  "anih", 36, then the header: cbSize 36, nFrames N, nSteps N,
//        width, height, bit count, planes (all 0), display rate R, flags 1
//        (the frames are icons and play in stored order)
//    56  "LIST", 86, "INFO"
//    68    "INAM", 54, AniTitleText and a zero byte
//   130    "IART", 12, AniAuthorText and a zero byte
//   150  "LIST", 4 + 8 N + S, "fram"
//   162  N chunks: "icon", the frame's length, the frame's bytes
// S is the sum of the frame lengths, each odd one counted with the zero pad
// byte that follows it (RIFF readers expect every chunk to start at an even
// offset; the pad is not part of the frame's own length). No "rate" or
// "seq " chunk is written. The header comes before the texts because
// gdk-pixbuf's loader, and with it the desktop's thumbnailer, refuses a file
// whose "LIST" chunk comes before "anih".

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace pv {

inline constexpr char AniTitleText[] = "__Animated___Cursur___Created___With___Pixelvane___  ";
inline constexpr char AniAuthorText[] = " Pixelvane ";
inline constexpr int AniHeaderBytes = 162; // everything before the first frame chunk
inline constexpr int AniFrameChunkHeaderBytes = 8;
// Rates travel as signed 32-bit values through the platforms' players.
inline constexpr quint32 AniMaxRate = 0x7FFFFFFF;
inline constexpr quint64 AniMaxRiffSize = 0xFFFFFFFFu;

// Why an animated cursor is not written.
enum class AniProblem {
    None,
    IntervalBelowOne, // message 30
    NoFrames,         // message 31
    RateTooLarge,
    FileTooLarge,
    FrameUnreadable,
    FrameRefused, // not an icon or cursor, or beyond the reader's limits
    WriteFailed,
};

struct AniOutcome {
    AniProblem problem = AniProblem::None;
    QString reason; // a readable English sentence; empty for the numbered messages
    bool ok() const { return problem == AniProblem::None; }
};

// The display rate in 1/60 s for an interval text in milliseconds: the
// leading number v of the text, then v * 60 / 1000 rounded, at least 1
// ("200" -> 12, "25" -> 2, "9" -> 1).
struct AniRate : AniOutcome {
    quint32 rate = 0;
};
// The checks made before anything is asked or written, in this order: an
// interval below 1 (also text without a leading number), an empty frame list,
// a rate beyond AniMaxRate.
AniRate checkAniInput(const QString& intervalText, qsizetype frameCount);

// Bytes 0..161 for frames of these byte lengths; empty, with the reason, when
// the RIFF size would not fit in 32 bits.
QByteArray aniHeader(const QList<qint64>& frameLengths, quint32 rate, QString* reason = nullptr);
// "icon" and the length, for one frame chunk.
QByteArray aniFrameChunkHeader(qint64 frameLength);

// The whole file in memory; empty, with the reason, when it would be too large.
QByteArray encodeAni(const QList<QByteArray>& frames, quint32 rate, QString* reason = nullptr);

// An animated cursor in any layout: frames played in any order, each step
// with its own rate, and texts of one's own.
struct AniContent {
    QList<QByteArray> frames; // icon or cursor files
    QList<int> sequence;      // the frame of each step
    QList<quint32> rates;     // 1/60 s of each step, 1..AniMaxRate
    QByteArray title = AniTitleText, author = AniAuthorText; // Latin-1, no zero byte
};
// With equal rates, the frames in stored order and the fixed texts, exactly
// encodeAni's bytes. Otherwise the same chunks in the same order with "rate"
// (one a step, when the rates differ) and "seq " (when the steps are not the
// frames in order, flag bit 1 set) between the texts and the frames; an odd
// text is followed by its pad byte. Empty, with the reason, when the steps
// do not fit the frames or the file would not fit its 32-bit sizes.
QByteArray encodeAniContent(const AniContent& content, QString* reason = nullptr);

// Reads every frame file and checks it with the reader's rules and limits
// (MaxAniFileBytes for the whole file), then writes `target` through
// writeWholeFile: a frame that cannot be read or is refused, or a write
// error, leave an existing target as it was.
AniOutcome writeAniFile(const QString& target, const QStringList& framePaths, quint32 rate);

} // namespace pv
