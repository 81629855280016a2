/*
 * Reads RIFF animated cursors in two stages: first the structure, giving raw frame bytes, steps
 * and rates, and then the pixels. parseAni checks size and signature, and checkStructure walks the
 * chunks, noting their positions in Found; steps and frames are built only after the walk, so the
 * chunks may come in any order. The helpers return their failure as text, where an empty string
 * means success. decodeAni limits the total pixels before decoding every frame, while
 * decodeFirstAniFrame decodes just one. The load functions do the same work starting from a path.
 */
#include "formats/ani_reader.h"

#include "document/colour.h"
#include "formats/ico_reader.h"
#include "formats/icon_info.h"
#include "formats/outside_file.h"
#include "formats/little_endian.h"

#include <QtEndian>
#include <optional>

namespace pv {
namespace {

constexpr quint32 IconFrames = 1; // bfAttributes bit 0
// The nine 32-bit fields that readHeader takes, 9 * 4 bytes.
constexpr quint32 AnihBytes = 36;

// A chunk identifier as it can be shown in a message.
QString shownId(const QByteArray& id) {
    QString s;
    for (char c : id)
        s += (c >= 0x20 && c < 0x7F) ? QChar(c) : QChar(u'?');
    return s;
}

struct Chunk {
    QByteArray id;
    qint64 data = 0; // offset of the first data byte
    quint32 size = 0;
};

// Walks the chunks of one container, [begin, end) of the file.
class ChunkWalker {
  public:
    ChunkWalker(const QByteArray& bytes, qint64 begin, qint64 end)
        : m_bytes(bytes), m_pos(begin), m_end(end) {}

    // False at the end, or with `error` set when a chunk does not fit.
    bool next(Chunk& c, QString& error) {
        // A clean end and a damaged chunk both give false, so callers return `error` after their
        // loop: it is still empty if the walk simply ran out.
        if (m_pos >= m_end) return false;
        if (m_end - m_pos < 8) {
            error = QStringLiteral("a chunk header is cut off at byte %1").arg(m_pos);
            return false;
        }
        c.id = m_bytes.mid(m_pos, 4);
        c.size = u32(m_bytes, m_pos + 4);
        c.data = m_pos + 8;
        // Compared with the room left, in 64 bits, so a size near 4 GB cannot wrap round and pass.
        // The 8-byte check above guarantees that c.data is not beyond m_end.
        if (qint64(c.size) > m_end - c.data) {
            error = QStringLiteral("the \"%1\" chunk at byte %2 is truncated: its size of %3 "
                                   "bytes points past the end")
                        .arg(shownId(c.id))
                        .arg(m_pos)
                        .arg(c.size);
            return false;
        }
        m_pos = c.data + c.size;
        // RIFF pads odd chunks to an even length, but the byte is skipped only if it is there and
        // zero, so files without padding can still be read. Data at 20 with size 5 ends at 25: a
        // zero there moves the next header to 26, anything else leaves it at 25.
        if ((c.size & 1) && m_pos < m_end && m_bytes.at(m_pos) == '\0') ++m_pos;
        return true;
    }

  private:
    // A reference, so the byte array must outlive the walker.
    const QByteArray& m_bytes;
    qint64 m_pos, m_end;
};

// Text without a zero byte runs to the end of its chunk.
QString zeroTerminated(const QByteArray& bytes, const Chunk& c) {
    QByteArray text = bytes.mid(c.data, c.size);
    const qsizetype zero = text.indexOf('\0');
    if (zero >= 0) text.truncate(zero);
    return QString::fromLatin1(text);
}

// The chunks the structure checks need, found on the way through.
struct Found {
    bool header = false, frameList = false;
    // Optional, so that a missing chunk, which has a fallback in readSteps, differs from one that
    // is present but too short, which is an error.
    std::optional<Chunk> rate, seq;
    QList<Chunk> frames;
};

QString readInfo(const QByteArray& bytes, const Chunk& list, AniFile& a) {
    // Skips the four-byte list type. walkTopLevel has already refused lists shorter than 4 bytes,
    // so the start cannot pass the end.
    ChunkWalker walk(bytes, list.data + 4, list.data + list.size);
    QString error;
    for (Chunk c; walk.next(c, error);) {
        if (c.id == "LIST") return QStringLiteral("the information list holds a nested list");
        if (c.id == "INAM") a.title = zeroTerminated(bytes, c);
        if (c.id == "IART") a.author = zeroTerminated(bytes, c);
    }
    return error;
}

QString readFrames(const QByteArray& bytes, const Chunk& list, Found& found) {
    ChunkWalker walk(bytes, list.data + 4, list.data + list.size);
    QString error;
    for (Chunk c; walk.next(c, error);) {
        if (c.id == "LIST") return QStringLiteral("the frame list holds a nested list");
        if (c.id != "icon")
            return QStringLiteral("frame %1 is not an icon (a \"%2\" chunk)")
                .arg(found.frames.size())
                .arg(shownId(c.id));
        // Tested before the append, so the list stops at MaxAniFrames however many chunks follow.
        if (found.frames.size() >= MaxAniFrames)
            return QStringLiteral("the animated cursor has more than %1 frames").arg(MaxAniFrames);
        found.frames.append(c);
    }
    return error;
}

QString readHeader(const QByteArray& bytes, const Chunk& c, AniHeader& h) {
    // A longer header is accepted and its extra bytes are ignored.
    if (c.size < AnihBytes) return QStringLiteral("the animation header is truncated");
    const qint64 p = c.data;
    h.cbSize = u32(bytes, p);
    h.nFrames = u32(bytes, p + 4);
    h.nSteps = u32(bytes, p + 8);
    h.iWidth = u32(bytes, p + 12);
    h.iHeight = u32(bytes, p + 16);
    h.iBitCount = u32(bytes, p + 20);
    h.nPlanes = u32(bytes, p + 24);
    h.iDispRate = u32(bytes, p + 28);
    h.bfAttributes = u32(bytes, p + 32);
    return {};
}

QString walkTopLevel(const QByteArray& bytes, qint64 end, AniFile& a, Found& found) {
    // The first 12 bytes are "RIFF", the size and "ACON", which looksLikeAni has checked.
    ChunkWalker walk(bytes, 12, end);
    QString error;
    // Chunks and lists of unknown types are passed over. The rate, sequence and header chunks and
    // the frame list may each appear only once, so no later copy can silently replace an earlier
    // one.
    for (Chunk c; walk.next(c, error);) {
        if (c.id == "anih") {
            if (found.header) return QStringLiteral("the file holds two animation headers");
            found.header = true;
            if (QString e = readHeader(bytes, c, a.header); !e.isEmpty()) return e;
        } else if (c.id == "rate" || c.id == "seq ") {
            std::optional<Chunk>& slot = c.id == "rate" ? found.rate : found.seq;
            if (slot) return QStringLiteral("the file holds two \"%1\" chunks").arg(shownId(c.id));
            slot = c;
        } else if (c.id == "LIST") {
            if (c.size < 4) return QStringLiteral("a list chunk is truncated");
            const QByteArray type = bytes.mid(c.data, 4);
            if (type == "fram") {
                if (found.frameList) return QStringLiteral("the file holds two frame lists");
                found.frameList = true;
                if (QString e = readFrames(bytes, c, found); !e.isEmpty()) return e;
            } else if (type == "INFO") {
                if (QString e = readInfo(bytes, c, a); !e.isEmpty()) return e;
            }
        }
    }
    return error;
}

// The step order and timing, each count checked against the chunk's size
// before anything is allocated for it.
QString readSteps(const QByteArray& bytes, const Found& found, AniFile& a) {
    const AniHeader& h = a.header;
    const quint32 steps = h.nSteps;
    if (steps == 0) return QStringLiteral("the animated cursor has no steps");
    if (steps > quint32(MaxAniSteps))
        return QStringLiteral("the animated cursor claims %1 steps, more than %2")
            .arg(steps)
            .arg(MaxAniSteps);
    if (found.seq) {
        // Whole entries are counted: a chunk of 10 bytes holds 2, so 3 steps are refused. Entries
        // beyond the step count are ignored.
        if (found.seq->size / 4 < steps)
            return QStringLiteral("the sequence chunk is shorter than the %1 steps").arg(steps);
        for (quint32 i = 0; i < steps; ++i) {
            const quint32 frame = u32(bytes, found.seq->data + 4 * i);
            // The bound is the header's count, not the number of chunks found, because
            // checkStructure keeps only that many frames. Every stored step is therefore a valid
            // index into a.frames.
            if (frame >= h.nFrames)
                return QStringLiteral("step %1 shows frame %2, but there are only %3 frames")
                    .arg(i)
                    .arg(frame)
                    .arg(h.nFrames);
            a.sequence.append(int(frame));
        }
    } else {
        // Without a sequence, step i shows frame i, so there may be fewer steps than frames but
        // not more: 2 steps over 3 frames give 0, 1, and frame 2 is not shown.
        if (steps > h.nFrames)
            return QStringLiteral("the header counts %1 steps but only %2 frames, and no "
                                  "sequence says which to show")
                .arg(steps)
                .arg(h.nFrames);
        for (quint32 i = 0; i < steps; ++i)
            a.sequence.append(int(i));
    }
    if (found.rate) {
        if (found.rate->size / 4 < steps)
            return QStringLiteral("the rate chunk is shorter than the %1 steps").arg(steps);
        for (quint32 i = 0; i < steps; ++i) {
            const quint32 rate = u32(bytes, found.rate->data + 4 * i);
            if (rate == 0) return QStringLiteral("step %1 has a display rate of 0").arg(i);
            a.rates.append(rate);
        }
    } else {
        if (h.iDispRate == 0) return QStringLiteral("the display rate is 0");
        // Without a rate chunk every step takes the header's rate, so a.rates has one entry a step
        // in either case.
        a.rates = QList<quint32>(qsizetype(steps), h.iDispRate);
    }
    return {};
}

QString checkStructure(const QByteArray& bytes, AniFile& a) {
    // The RIFF size leaves out the first 8 bytes of the file: a 100-byte file may claim at most
    // 92. Bytes after the claimed end are not walked. The sum is done in 64 bits so that it cannot
    // overflow.
    const qint64 riffSize = u32(bytes, 4);
    if (riffSize + 8 > bytes.size())
        return QStringLiteral("the animated cursor is truncated: its RIFF size of %1 bytes "
                              "points past the end of the file")
            .arg(riffSize);
    Found found;
    if (QString e = walkTopLevel(bytes, riffSize + 8, a, found); !e.isEmpty()) return e;
    const AniHeader& h = a.header;
    if (!found.header) return QStringLiteral("the animated cursor has no animation header");
    if (!(h.bfAttributes & IconFrames))
        return QStringLiteral("the frames are raw bitmaps, not icons or cursors");
    if (h.nFrames == 0) return QStringLiteral("the animated cursor has no frames");
    // Surplus frame chunks are allowed and dropped by the copy loop below; too few would make that
    // loop read past found.frames. This must come before readSteps, which relies on nFrames.
    if (h.nFrames > quint32(found.frames.size()))
        return QStringLiteral("the header counts %1 frames, but the file holds %2")
            .arg(h.nFrames)
            .arg(found.frames.size());
    a.hasRateChunk = found.rate.has_value();
    a.hasSequenceChunk = found.seq.has_value();
    if (QString e = readSteps(bytes, found, a); !e.isEmpty()) return e;
    for (quint32 i = 0; i < h.nFrames; ++i)
        a.frames.append(bytes.mid(found.frames[i].data, found.frames[i].size));
    return {};
}

QString tooLarge(qint64 size) {
    return QStringLiteral("the file is too large for an animated cursor (%1 bytes; at most %2)")
        .arg(size)
        .arg(MaxAniFileBytes);
}

} // namespace

// Needs only the first 12 bytes of a file, and leaves the size field between the two marks
// unchecked.
bool looksLikeAni(const QByteArray& head) {
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "ACON";
}

AniFile parseAni(const QByteArray& bytes) {
    AniFile a;
    if (bytes.size() > MaxAniFileBytes)
        a.error = tooLarge(bytes.size());
    else if (!looksLikeAni(bytes))
        a.error = QStringLiteral("the file is not an animated cursor");
    else
        a.error = checkStructure(bytes, a);
    // checkStructure fills `a` as it goes, so a late failure leaves it half built. Everything but
    // the error is reset, so no caller sees partial frames or steps.
    if (!a.ok()) {
        const QString error = a.error;
        a = AniFile();
        a.error = error;
    }
    return a;
}

AniFrameImage decodeAniFrame(const QByteArray& frame) {
    AniFrameImage out;
    QString reason;
    const QList<IconImageInfo> images = describeIcon(frame, &reason);
    // Decoded over black and over white, a pixel that comes out as each
    // background is transparent: an opaque one is the same colour in both.
    const DecodedIcon onBlack = reason.isEmpty() ? decodeIcon(frame, RGB(0, 0, 0)) : DecodedIcon();
    if (reason.isEmpty() && !onBlack.ok()) reason = onBlack.error;
    if (!reason.isEmpty()) {
        out.error = QStringLiteral("not an icon or cursor: ") + reason;
        return out;
    }
    const DecodedIcon onWhite = decodeIcon(frame, RGB(255, 255, 255));
    const QImage black = onBlack.image.convertToFormat(QImage::Format_RGB32);
    const QImage white = onWhite.image.convertToFormat(QImage::Format_RGB32);
    out.image = QImage(black.size(), QImage::Format_ARGB32);
    for (int y = 0; y < black.height(); ++y) {
        const auto* b = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.image.scanLine(y));
        for (int x = 0; x < black.width(); ++x) {
            // The top byte is masked off because RGB32 carries no alpha there. Opaque black is
            // 000000 in both pictures and opaque white FFFFFF in both, so neither is mistaken for
            // a clear pixel, which is 000000 in one and FFFFFF in the other.
            const bool clear = (b[x] & 0xFFFFFFu) == 0 && (w[x] & 0xFFFFFFu) == 0xFFFFFFu;
            dst[x] = clear ? 0u : (b[x] | 0xFF000000u);
        }
    }
    out.isCursor = onBlack.isCursor;
    // An icon frame has no hotspot of its own and gets its centre: 16, 16 for a 32 by 32 image.
    out.hotspot = out.isCursor ? onBlack.hotspot : QPoint(black.width() / 2, black.height() / 2);
    out.depth = images.value(shownIconEntry(images)).depth;
    return out;
}

DecodedAni decodeAni(const QByteArray& bytes) {
    DecodedAni d;
    d.file = parseAni(bytes);
    if (!d.file.ok()) {
        d.error = d.file.error;
        return d;
    }
    // The sizes come from the directories, before any pixel is decoded.
    qint64 pixels = 0;
    for (int i = 0; i < d.file.frames.size(); ++i) {
        QString reason;
        const QList<IconImageInfo> images = describeIcon(d.file.frames[i], &reason);
        if (images.isEmpty()) {
            d.error = QStringLiteral("frame %1 is not an icon or cursor: %2").arg(i).arg(reason);
            return d;
        }
        pixels += qint64(images[0].width) * images[0].height;
        // The limit is on the sum, because all the decoded frames are held in d.frames at once.
        // Checking after each frame stops at the first one that exceeds it.
        if (pixels > MaxAniPixels) {
            d.error = QStringLiteral("the frames are too large to play together (more than %1 "
                                     "pixels)")
                          .arg(MaxAniPixels);
            return d;
        }
    }
    for (int i = 0; i < d.file.frames.size(); ++i) {
        AniFrameImage frame = decodeAniFrame(d.file.frames[i]);
        if (!frame.ok()) {
            // decodeAniFrame's error begins with "not an icon or cursor", which completes this
            // sentence.
            d.error = QStringLiteral("frame %1 is %2").arg(i).arg(frame.error);
            // A failure leaves no partial animation, though d.file still holds the parsed
            // structure.
            d.frames.clear();
            return d;
        }
        d.frames.append(frame);
    }
    return d;
}

// Takes the first frame stored, not the one shown first: with the sequence 2, 0, 1 it is still
// frame 0. The emptiness test guards front().
DecodedIcon decodeFirstAniFrame(const AniFile& ani, Colour transparent) {
    DecodedIcon first;
    if (!ani.ok() || ani.frames.isEmpty()) {
        first.error = ani.ok() ? QStringLiteral("the animated cursor has no frames") : ani.error;
        return first;
    }
    first = decodeIcon(ani.frames.front(), transparent);
    if (!first.ok())
        first.error = QStringLiteral("frame 0 is not an icon or cursor: ") + first.error;
    return first;
}

QByteArray readAniBytes(const QString& path, QString* error) {
    OutsideFile file = readOutsideFile(path, MaxAniFileBytes, QStringLiteral("a cursor file"));
    // Set on success too, to an empty string. The callers test this text and not the bytes, which
    // are empty after a failure but do not explain it.
    if (error) *error = file.error;
    return file.ok() ? file.bytes : QByteArray();
}

AniFile loadAniFile(const QString& path) {
    QString error;
    const QByteArray bytes = readAniBytes(path, &error);
    if (!error.isEmpty()) {
        AniFile a;
        a.error = error;
        return a;
    }
    return parseAni(bytes);
}

DecodedAni loadAni(const QString& path) {
    QString error;
    const QByteArray bytes = readAniBytes(path, &error);
    if (!error.isEmpty()) {
        DecodedAni d;
        // Set in both places, as decodeAni does when parsing fails, so that d and d.file agree.
        d.error = d.file.error = error;
        return d;
    }
    return decodeAni(bytes);
}

} // namespace pv
