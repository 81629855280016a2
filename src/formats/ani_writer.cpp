/*
 * Turns icon or cursor files and their timing into the bytes of a RIFF "ACON" file and writes it
 * to disk. In memory there are two ways: encodeAni puts the frames behind the fixed header from
 * aniHeader, while encodeAniContent checks a sequence, rates and texts and adds the optional
 * chunks they call for. Both work out the RIFF size before the output is begun, since it stands at
 * the front and must fit 32 bits. writeAniFile reads and decodes each frame, encodes them, decodes
 * the result as a whole and only then touches the target.
 */
#include "formats/ani_writer.h"

#include "document/colour.h"
#include "document/leading_number.h"
#include "formats/ani_reader.h"
#include "formats/outside_file.h"
#include "formats/whole_file.h"

#include <QtEndian>
#include <cmath>
#include <cstring>
#include <utility>

namespace pv {
namespace {

constexpr quint32 AnihBytes = 36;
constexpr quint32 IconFlag = 1;     // frames in icon/cursor format
constexpr quint32 SequenceFlag = 2; // a "seq " chunk orders them

// The array reference of five chars accepts only four-character literals at compile time; the
// closing zero is not written.
void putId(QByteArray& out, const char (&id)[5]) {
    out.append(id, 4);
}

// Stores the low 32 bits of v, so a caller has to refuse totals above AniMaxRiffSize itself.
void put32(QByteArray& out, quint64 v) {
    char b[4];
    qToLittleEndian<quint32>(quint32(v), b);
    out.append(b, 4);
}

// Does no bounds check: b must hold at least four bytes from `at` on.
quint32 at32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

// The room a chunk's data takes up, as opposed to the length it declares: 5 gives 6, 6 stays 6.
qint64 padded(qint64 length) {
    return length + (length & 1);
}

// A zero-terminated text as its INFO sub-chunk.
void putText(QByteArray& out, const char (&id)[5], const char* text) {
    const quint32 length = quint32(std::strlen(text));
    putId(out, id);
    put32(out, length + 1);
    out.append(text, length);
    // No pad byte follows, because the two fixed texts take 54 and 12 bytes with their zero, both
    // even. Texts of other lengths go through encodeAniContent, which pads them.
    out.append('\0');
}

// "RIFF", its size, "ACON" and the "anih" chunk.
void putRiffAndHeader(QByteArray& out, quint64 riffSize, quint64 frames, quint64 steps,
                      quint32 rate, quint32 flags) {
    putId(out, "RIFF");
    put32(out, riffSize);
    putId(out, "ACON");
    putId(out, "anih");
    // Written twice on purpose: first as the length of the chunk, then as the header's own cbSize
    // field.
    put32(out, AnihBytes);
    put32(out, AnihBytes);
    put32(out, frames);
    put32(out, steps);
    out.append(16, '\0'); // width, height, bit count, planes
    put32(out, rate);
    put32(out, flags);
}

// The "icon" chunks, each odd one followed by its pad byte.
void appendFrameChunks(QByteArray& out, const QList<QByteArray>& frames) {
    for (const QByteArray& f : frames) {
        out += "icon";
        put32(out, quint64(f.size()));
        out += f;
        if (f.size() & 1) out.append('\0');
    }
}

AniOutcome failed(AniProblem problem, const QString& reason) {
    return {problem, reason};
}

} // namespace

AniRate checkAniInput(const QString& intervalText, qsizetype frameCount) {
    AniRate result;
    const double v = leadingNumber(intervalText);
    // The negated comparison also refuses a NaN, which `v < 1` would let through.
    if (!(v >= 1)) {
        result.problem = AniProblem::IntervalBelowOne;
        return result;
    }
    if (frameCount < 1) {
        result.problem = AniProblem::NoFrames;
        return result;
    }
    const double rate = roundHalfEven(v * 60 / 1000);
    if (rate > double(AniMaxRate)) {
        // The shortest interval whose rate rounds past the largest.
        const double limit = std::ceil((double(AniMaxRate) + 0.5) * 1000 / 60);
        result.problem = AniProblem::RateTooLarge;
        result.reason = QStringLiteral("the interval %1 is too long: it must stay below %2")
                            .arg(intervalText.trimmed())
                            .arg(quint64(limit));
        return result;
    }
    // Intervals under about 8.3 ms round to 0, for example 8 * 60 / 1000 = 0.48, and are raised to
    // the shortest step of 1.
    result.rate = rate > 0 ? quint32(rate) : 1;
    return result;
}

QByteArray aniHeader(const QList<qint64>& frameLengths, quint32 rate, QString* reason) {
    const quint64 n = quint64(frameLengths.size());
    quint64 sum = 0;
    for (qint64 length : frameLengths) {
        // A negative length gives an empty result without setting a reason.
        if (length < 0) return {};
        sum += quint64(padded(length));
        // Stopping at the first sum past the limit also keeps a long list from wrapping the 64-bit
        // sum.
        if (sum > AniMaxRiffSize) break; // the check below refuses it
    }
    // 4 bytes for "fram" and 8 for the identifier and length of each frame chunk.
    const quint64 framList = 4 + 8 * n + sum;
    // 150 is "ACON" (4), the "anih" chunk (8 + 36), the text list (8 + 86) and the identifier and
    // size of the frame list (8). The first 8 bytes of the file do not count.
    const quint64 riffSize = 150 + framList;
    if (riffSize > AniMaxRiffSize) {
        if (reason)
            *reason = QStringLiteral("the animated cursor would be larger than 4 GiB, "
                                     "more than its 32-bit sizes can hold");
        return {};
    }
    const quint32 titleBytes = sizeof AniTitleText;   // with its zero byte
    const quint32 authorBytes = sizeof AniAuthorText; // likewise

    QByteArray out;
    out.reserve(AniHeaderBytes);
    putRiffAndHeader(out, riffSize, n, n, rate, IconFlag);
    putId(out, "LIST");
    put32(out, 4 + 8 + titleBytes + 8 + authorBytes);
    putId(out, "INFO");
    putText(out, "INAM", AniTitleText);
    putText(out, "IART", AniAuthorText);
    putId(out, "LIST");
    put32(out, framList);
    putId(out, "fram");
    // Ties the bytes written above to AniHeaderBytes, from which writeAniFile starts its running
    // total; a change to the texts or the layout must change both.
    Q_ASSERT(out.size() == AniHeaderBytes);
    return out;
}

QByteArray aniFrameChunkHeader(qint64 frameLength) {
    QByteArray out;
    putId(out, "icon");
    put32(out, quint64(frameLength));
    return out;
}

QByteArray encodeAni(const QList<QByteArray>& frames, quint32 rate, QString* reason) {
    QList<qint64> lengths;
    for (const QByteArray& f : frames)
        lengths.append(f.size());
    QByteArray out = aniHeader(lengths, rate, reason);
    if (out.isEmpty()) return {};
    // The RIFF size just written at offset 4, plus the 8 bytes it leaves out, is the length of the
    // finished file, so appending the frames needs no regrowth.
    out.reserve(qsizetype(at32(out, 4)) + 8);
    appendFrameChunks(out, frames);
    return out;
}

QByteArray encodeAniContent(const AniContent& c, QString* reason) {
    const auto refuse = [reason](const QString& why) {
        if (reason) *reason = why;
        return QByteArray();
    };
    const qsizetype n = c.frames.size(), steps = c.sequence.size();
    if (n < 1 || n > MaxAniFrames) return refuse(QStringLiteral("there must be 1 to %1 frames").arg(MaxAniFrames));
    if (steps < 1 || steps > MaxAniSteps || c.rates.size() != steps)
        return refuse(QStringLiteral("there must be 1 to %1 steps, each with a rate").arg(MaxAniSteps));
    // inOrder holds only when each frame is shown once in stored order: with three frames, {0, 1,
    // 2} qualifies, {0, 2, 1} and {0, 1, 2, 1} do not. These two flags decide whether the "seq "
    // and "rate" chunks are written.
    bool inOrder = steps == n, sameRate = true;
    for (qsizetype i = 0; i < steps; ++i) {
        if (c.sequence[i] < 0 || c.sequence[i] >= n)
            return refuse(QStringLiteral("step %1 shows frame %2, but there are only %3 frames")
                              .arg(i)
                              .arg(c.sequence[i])
                              .arg(n));
        if (c.rates[i] < 1 || c.rates[i] > AniMaxRate)
            return refuse(QStringLiteral("step %1 has a rate of %2 (1 to %3)")
                              .arg(i)
                              .arg(c.rates[i])
                              .arg(AniMaxRate));
        inOrder = inOrder && c.sequence[i] == i;
        sameRate = sameRate && c.rates[i] == c.rates[0];
    }
    if (c.title.contains('\0') || c.author.contains('\0'))
        return refuse(QStringLiteral("a text holds a zero byte"));

    QByteArray info;
    putId(info, "INFO");
    for (const auto& [id, text] : {std::pair{"INAM", &c.title}, std::pair{"IART", &c.author}}) {
        // The pair holds plain pointers, so putId, which wants an array, cannot be used here.
        info.append(id, 4);
        put32(info, quint64(text->size()) + 1);
        info += *text;
        info.append('\0');
        // The parts before the text have even lengths, so info is odd exactly when the text with
        // its zero is. The pad is left out of the sub-chunk's own length but counted in that of
        // the list: a text of 2 characters declares 3 and takes 4.
        if (info.size() & 1) info.append('\0');
    }
    QByteArray table;
    if (!sameRate) {
        putId(table, "rate");
        put32(table, quint64(4 * steps));
        for (quint32 r : c.rates)
            put32(table, r);
    }
    if (!inOrder) {
        putId(table, "seq ");
        put32(table, quint64(4 * steps));
        for (int f : c.sequence)
            put32(table, quint64(f));
    }
    quint64 framList = 4;
    for (const QByteArray& f : c.frames)
        framList += 8 + quint64(padded(f.size()));
    // info already contains "INFO", and table the identifiers and lengths of its chunks. With the
    // fixed texts and no table, info is 86 bytes and the part before framList comes to 150, as in
    // aniHeader.
    const quint64 riffSize = 4 + 8 + AnihBytes + 8 + quint64(info.size()) +
                             quint64(table.size()) + 8 + framList;
    if (riffSize > AniMaxRiffSize)
        return refuse(QStringLiteral("the animated cursor would be larger than 4 GiB, "
                                     "more than its 32-bit sizes can hold"));

    QByteArray out;
    out.reserve(qsizetype(riffSize + 8));
    // The first rate serves as the display rate for all steps when no "rate" chunk was made; the
    // steps check above guarantees that it exists.
    putRiffAndHeader(out, riffSize, quint64(n), quint64(steps), c.rates[0],
                     IconFlag | (inOrder ? 0u : SequenceFlag));
    putId(out, "LIST");
    put32(out, quint64(info.size()));
    out += info;
    out += table;
    putId(out, "LIST");
    put32(out, framList);
    putId(out, "fram");
    appendFrameChunks(out, c.frames);
    return out;
}

// The rate is taken as it comes; checkAniInput is what brings an interval into 1..AniMaxRate.
AniOutcome writeAniFile(const QString& target, const QStringList& framePaths, quint32 rate) {
    // Every frame is read and checked as the reader will, so that nothing is
    // written that the program would refuse to open.
    QList<QByteArray> frames;
    qint64 total = AniHeaderBytes;
    for (qsizetype i = 0; i < framePaths.size(); ++i) {
        const QString& path = framePaths[i];
        const OutsideFile file =
            readOutsideFile(path, MaxAniFileBytes, QStringLiteral("a cursor file"), path);
        if (!file.ok())
            return failed(file.fault == FileFault::TooLarge ? AniProblem::FileTooLarge
                                                            : AniProblem::FrameUnreadable,
                          file.error);
        const AniFrameImage frame = decodeAniFrame(file.bytes);
        if (!frame.ok())
            return failed(AniProblem::FrameRefused,
                          QStringLiteral("frame %1 (%2) is %3").arg(i + 1).arg(path, frame.error));
        // Counted and checked before the frame is kept, so the frames held in memory stay within
        // MaxAniFileBytes however long the list is.
        total += AniFrameChunkHeaderBytes + padded(file.bytes.size());
        if (total > MaxAniFileBytes)
            return failed(AniProblem::FileTooLarge,
                          QStringLiteral("with frame %1 (%2) the animated cursor would be larger "
                                         "than %3 MiB, which the program refuses to open")
                              .arg(i + 1)
                              .arg(path)
                              .arg(MaxAniFileBytes / (1024 * 1024)));
        frames.append(file.bytes);
    }
    QString reason;
    const QByteArray bytes = encodeAni(frames, rate, &reason);
    if (bytes.isEmpty()) return failed(AniProblem::FileTooLarge, reason);
    // The limits of the frames together (their pixels, their number).
    const DecodedAni check = decodeAni(bytes);
    if (!check.ok()) return failed(AniProblem::FrameRefused, check.error);
    if (!writeWholeFile(target, bytes, &reason))
        return failed(AniProblem::WriteFailed,
                      QStringLiteral("cannot write %1: %2").arg(target, reason));
    return {};
}

} // namespace pv
