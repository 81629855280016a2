#include "formats/ani_writer.h"

#include "document/leading_number.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace pv {
namespace {

constexpr quint32 AnihBytes = 36;
constexpr quint32 IconFlag = 1; // frames in icon/cursor format, stored order
constexpr qint64 CopyBlock = 1 << 20;

void putId(QByteArray& out, const char (&id)[5]) {
    out.append(id, 4);
}

void put32(QByteArray& out, quint64 v) {
    char b[4];
    qToLittleEndian<quint32>(quint32(v), b);
    out.append(b, 4);
}

quint32 at32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}

qint64 padded(qint64 length) {
    return length + (length & 1);
}

// A zero-terminated text as its INFO sub-chunk.
void putText(QByteArray& out, const char (&id)[5], const char* text) {
    const quint32 length = quint32(std::strlen(text));
    putId(out, id);
    put32(out, length + 1);
    out.append(text, length);
    out.append('\0');
}

QString fileName(const QString& path) {
    return QFileInfo(path).fileName();
}

AniOutcome failed(AniProblem problem, const QString& reason) {
    return {problem, reason};
}

// Copies exactly `length` bytes of the frame; anything else means the file
// changed since it was measured.
AniOutcome copyFrame(QSaveFile& out, const QString& path, qint64 length) {
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return failed(AniProblem::FrameUnreadable,
                      QStringLiteral("cannot read %1: %2").arg(fileName(path), in.errorString()));
    QByteArray block;
    for (qint64 left = length; left > 0;) {
        block = in.read(qMin(left, CopyBlock));
        if (block.isEmpty()) break;
        if (out.write(block) != block.size())
            return failed(AniProblem::WriteFailed, out.errorString());
        left -= block.size();
        if (left == 0) break;
    }
    if (in.pos() != length || !in.atEnd())
        return failed(
            AniProblem::FrameChanged,
            QStringLiteral("%1 changed while the animated cursor was written").arg(fileName(path)));
    if ((length & 1) && out.write("\0", 1) != 1)
        return failed(AniProblem::WriteFailed, out.errorString());
    return {};
}

} // namespace

AniRate checkAniInput(const QString& intervalText, qsizetype frameCount) {
    AniRate result;
    const double v = leadingNumber(intervalText);
    if (!(v >= 1)) {
        result.problem = AniProblem::IntervalBelowOne;
        return result;
    }
    if (frameCount < 1) {
        result.problem = AniProblem::NoFrames;
        return result;
    }
    const double rate = std::trunc(v / 10);
    if (rate > double(AniMaxRate)) {
        result.problem = AniProblem::RateTooLarge;
        result.reason = QStringLiteral("the interval %1 is too long: it must stay below %2")
                            .arg(intervalText.trimmed())
                            .arg(quint64(AniMaxRate) * 10 + 10);
        return result;
    }
    result.rate = rate > 0 ? quint32(rate) : 1;
    return result;
}

QByteArray aniHeader(const QList<qint64>& frameLengths, quint32 rate, QString* reason) {
    const quint64 n = quint64(frameLengths.size());
    quint64 sum = 0;
    for (qint64 length : frameLengths) {
        if (length < 0) return {};
        sum += quint64(padded(length));
        if (sum > AniMaxRiffSize) break; // the check below refuses it
    }
    const quint64 framList = 4 + 8 * n + sum;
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
    putId(out, "RIFF");
    put32(out, riffSize);
    putId(out, "ACON");
    putId(out, "anih");
    put32(out, AnihBytes);
    put32(out, AnihBytes);
    put32(out, n);        // frames
    put32(out, n);        // steps
    out.append(16, '\0'); // width, height, bit count, planes
    put32(out, rate);
    put32(out, IconFlag);
    putId(out, "LIST");
    put32(out, 4 + 8 + titleBytes + 8 + authorBytes);
    putId(out, "INFO");
    putText(out, "INAM", AniTitleText);
    putText(out, "IART", AniAuthorText);
    putId(out, "LIST");
    put32(out, framList);
    putId(out, "fram");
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
    out.reserve(qsizetype(at32(out, 4)) + 8);
    for (const QByteArray& f : frames) {
        out += aniFrameChunkHeader(f.size());
        out += f;
        if (f.size() & 1) out.append('\0');
    }
    return out;
}

AniOutcome writeAniFile(const QString& target, const QStringList& framePaths, quint32 rate) {
    QList<qint64> lengths;
    for (const QString& path : framePaths) {
        const QFileInfo info(path);
        if (!info.exists())
            return failed(AniProblem::FrameUnreadable,
                          QStringLiteral("cannot find the file %1").arg(path));
        if (info.isDir())
            return failed(AniProblem::FrameUnreadable,
                          QStringLiteral("%1 is a folder, not a cursor file").arg(path));
        QFile probe(path);
        if (!probe.open(QIODevice::ReadOnly))
            return failed(AniProblem::FrameUnreadable,
                          QStringLiteral("cannot read %1: %2").arg(path, probe.errorString()));
        lengths.append(probe.size());
    }
    QString reason;
    const QByteArray header = aniHeader(lengths, rate, &reason);
    if (header.isEmpty()) return failed(AniProblem::FileTooLarge, reason);

    QSaveFile out(target);
    if (!out.open(QIODevice::WriteOnly))
        return failed(AniProblem::WriteFailed,
                      QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    if (out.write(header) != header.size())
        return failed(AniProblem::WriteFailed, out.errorString());
    for (int i = 0; i < framePaths.size(); ++i) {
        const QByteArray chunk = aniFrameChunkHeader(lengths[i]);
        if (out.write(chunk) != chunk.size())
            return failed(AniProblem::WriteFailed, out.errorString());
        const AniOutcome copied = copyFrame(out, framePaths[i], lengths[i]);
        if (!copied.ok()) return copied; // the unfinished file is discarded
    }
    if (!out.commit())
        return failed(AniProblem::WriteFailed,
                      QStringLiteral("cannot write %1: %2").arg(target, out.errorString()));
    return {};
}

} // namespace pv
