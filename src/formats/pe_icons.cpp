#include "formats/pe_icons.h"

#include "formats/bitmap_info_header.h"
#include "formats/ico_reader.h"
#include "formats/png_decoder.h"

#include <QList>
#include <QSet>
#include <QtEndian>
#include <cstdlib>
#include <optional>

namespace pv {
namespace {

constexpr quint32 RtIcon = 3;
constexpr quint32 RtGroupIcon = 14;
constexpr int MaxEntriesPerDirectory = 4096; // real files hold a few dozen
constexpr int IconSize = 32;

const QString NotPe = QStringLiteral("the file is not a Windows program or library");
const QString BadHeader = QStringLiteral("the program header is damaged");
const QString NoIcons = QStringLiteral("no icon resources");
const QString BadTree = QStringLiteral("the resource directory is damaged");

// Little-endian reads that refuse to leave the file: every offset comes from
// the file itself, so none is trusted.
class Bytes {
  public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}
    qint64 size() const { return m_data.size(); }
    bool holds(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= size() && length <= size() - offset;
    }
    quint16 u16(qint64 offset) const {
        return qFromLittleEndian<quint16>(m_data.constData() + offset);
    }
    quint32 u32(qint64 offset) const {
        return qFromLittleEndian<quint32>(m_data.constData() + offset);
    }
    quint8 u8(qint64 offset) const { return quint8(m_data.at(offset)); }
    QByteArray mid(qint64 offset, qint64 length) const { return m_data.mid(offset, length); }

  private:
    const QByteArray& m_data;
};

struct Section {
    quint32 virtualAddress;
    quint32 virtualSize;
    quint32 rawSize;
    quint32 rawOffset;
};

// IMAGE_RESOURCE_DIRECTORY_ENTRY: id (or name offset), then the offset of a
// subdirectory (high bit set) or of a data entry, both from the tree's start.
struct DirEntry {
    quint32 id;
    quint32 target;
    bool isDirectory() const { return target & 0x80000000u; }
    quint32 offset() const { return target & 0x7FFFFFFFu; }
};

// One GRPICONDIRENTRY: the RT_ICON id and what the group says about it.
struct GroupEntry {
    int width; // 0 in the file means 256
    int height;
    int colourCount;
    int planes;
    int bitCount;
    quint32 bytes;
    quint16 id;
};

class PeFile {
  public:
    explicit PeFile(const QByteArray& file) : m_bytes(file) {}

    QString parseHeaders();
    // The data of the first language of resource (type, id); id < 0 takes
    // the first entry in directory order.
    std::optional<QByteArray> resource(quint32 type, qint64 id, QString* error) const;

  private:
    std::optional<qint64> rvaToOffset(quint32 rva, quint32 length) const;
    bool readDirectory(qint64 offset, QList<DirEntry>* entries) const;

    Bytes m_bytes;
    QList<Section> m_sections;
    qint64 m_treeStart = 0; // file offset of the root resource directory
    qint64 m_treeEnd = 0;   // end of the section's data that holds it
};

QString PeFile::parseHeaders() {
    // IMAGE_DOS_HEADER: "MZ", e_lfanew at 0x3C.
    if (!m_bytes.holds(0, 0x40) || m_bytes.u16(0) != 0x5A4D) return NotPe;
    const qint64 pe = m_bytes.u32(0x3C);
    if (!m_bytes.holds(pe, 24) || m_bytes.u32(pe) != 0x00004550) return NotPe;
    // IMAGE_FILE_HEADER follows the signature.
    const int sectionCount = m_bytes.u16(pe + 6);
    const int optionalSize = m_bytes.u16(pe + 20);
    const qint64 optional = pe + 24;
    if (!m_bytes.holds(optional, optionalSize) || optionalSize < 2) return BadHeader;
    // The data directories sit at 96 (PE32) or 112 (PE32+), after their count.
    qint64 directories = 0;
    switch (m_bytes.u16(optional)) {
    case 0x10B:
        directories = 96;
        break;
    case 0x20B:
        directories = 112;
        break;
    default:
        return BadHeader;
    }
    if (optionalSize < directories) return BadHeader;
    const quint32 directoryCount = m_bytes.u32(optional + directories - 4);
    const qint64 resourceEntry = directories + 2 * 8;
    if (directoryCount < 3 || optionalSize < resourceEntry + 8) return NoIcons;
    const quint32 resourceRva = m_bytes.u32(optional + resourceEntry);
    const quint32 resourceSize = m_bytes.u32(optional + resourceEntry + 4);
    if (resourceRva == 0 || resourceSize == 0) return NoIcons;

    // IMAGE_SECTION_HEADER, 40 bytes each: sizes and addresses from offset 8.
    const qint64 table = optional + optionalSize;
    if (!m_bytes.holds(table, qint64(sectionCount) * 40)) return BadHeader;
    for (int i = 0; i < sectionCount; ++i) {
        const qint64 at = table + qint64(i) * 40;
        m_sections.append({m_bytes.u32(at + 12), m_bytes.u32(at + 8), m_bytes.u32(at + 16),
                           m_bytes.u32(at + 20)});
    }
    for (const Section& s : m_sections) {
        const qint64 inside = qint64(resourceRva) - s.virtualAddress;
        if (inside < 0 || inside >= s.rawSize) continue;
        m_treeStart = qint64(s.rawOffset) + inside;
        m_treeEnd = qMin(qint64(s.rawOffset) + s.rawSize, m_bytes.size());
        if (m_treeStart >= m_treeEnd) return BadTree;
        return {};
    }
    return BadTree;
}

std::optional<qint64> PeFile::rvaToOffset(quint32 rva, quint32 length) const {
    for (const Section& s : m_sections) {
        const qint64 inside = qint64(rva) - s.virtualAddress;
        if (inside < 0 || inside + length > s.rawSize) continue;
        const qint64 offset = qint64(s.rawOffset) + inside;
        if (!m_bytes.holds(offset, length)) return std::nullopt;
        return offset;
    }
    return std::nullopt;
}

bool PeFile::readDirectory(qint64 offset, QList<DirEntry>* entries) const {
    // IMAGE_RESOURCE_DIRECTORY: named entries then id entries, counts at 12 and 14.
    const qint64 at = m_treeStart + offset;
    if (at + 16 > m_treeEnd) return false;
    const int count = m_bytes.u16(at + 12) + m_bytes.u16(at + 14);
    if (count > MaxEntriesPerDirectory || at + 16 + qint64(count) * 8 > m_treeEnd) return false;
    entries->clear();
    for (int i = 0; i < count; ++i) {
        const qint64 e = at + 16 + qint64(i) * 8;
        entries->append({m_bytes.u32(e), m_bytes.u32(e + 4)});
    }
    return true;
}

std::optional<QByteArray> PeFile::resource(quint32 type, qint64 id, QString* error) const {
    // Three levels: type, name or id, language. A subdirectory seen twice or
    // a fourth level means the tree was built to loop.
    const auto fail = [error](const QString& why) {
        *error = why;
        return std::optional<QByteArray>();
    };
    QSet<quint32> visited{0};
    QList<DirEntry> entries;
    quint32 directory = 0;
    for (int level = 0; level < 3; ++level) {
        if (!readDirectory(directory, &entries)) return fail(BadTree);
        const DirEntry* chosen = nullptr;
        for (const DirEntry& e : entries) {
            const bool wanted = level == 0   ? e.id == type
                                : level == 1 ? (id < 0 || (!(e.id & 0x80000000u) && e.id == id))
                                             : true;
            if (wanted) {
                chosen = &e;
                break;
            }
        }
        if (!chosen)
            return fail(level == 0 ? NoIcons
                                   : QStringLiteral("a resource the icon needs is missing"));
        if (level < 2) {
            if (!chosen->isDirectory() || visited.contains(chosen->offset())) return fail(BadTree);
            directory = chosen->offset();
            visited.insert(directory);
            continue;
        }
        if (chosen->isDirectory()) return fail(BadTree);
        // IMAGE_RESOURCE_DATA_ENTRY: the data's RVA and size.
        const qint64 dataEntry = m_treeStart + chosen->offset();
        if (dataEntry + 16 > m_treeEnd) return fail(BadTree);
        const quint32 size = m_bytes.u32(dataEntry + 4);
        const auto offset = rvaToOffset(m_bytes.u32(dataEntry), size);
        if (!offset) return fail(BadTree);
        return m_bytes.mid(*offset, size);
    }
    return fail(BadTree);
}

// GRPICONDIR: reserved, type 1, count; then 14-byte entries whose last field
// is the RT_ICON id instead of a file offset.
std::optional<QList<GroupEntry>> parseGroup(const QByteArray& data) {
    const Bytes b(data);
    if (!b.holds(0, 6) || b.u16(2) != 1) return std::nullopt;
    const int count = b.u16(4);
    if (!b.holds(6, qint64(count) * 14)) return std::nullopt;
    QList<GroupEntry> group;
    for (int i = 0; i < count; ++i) {
        const qint64 e = 6 + qint64(i) * 14;
        group.append({b.u8(e) ? b.u8(e) : 256, b.u8(e + 1) ? b.u8(e + 1) : 256, b.u8(e + 2),
                      b.u16(e + 4), b.u16(e + 6), b.u32(e + 8), b.u16(e + 12)});
    }
    return group;
}

int colourBits(const GroupEntry& e) {
    if (e.bitCount) return e.bitCount;
    int bits = 0; // old groups leave the bit count 0 and give colours only
    while (bits < 8 && (1 << bits) < e.colourCount)
        ++bits;
    return e.colourCount ? bits : 8;
}

// Shrinking loses less than enlarging: the smallest image of at least
// 32 x 32 wins, and only when there is none the largest smaller one ("size"
// by |w - 32| + |h - 32|). Ties go to the most colours, then the first.
int pickEntry(const QList<GroupEntry>& group) {
    const auto covers = [](const GroupEntry& e) {
        return e.width >= IconSize && e.height >= IconSize;
    };
    const auto distance = [](const GroupEntry& e) {
        return std::abs(e.width - IconSize) + std::abs(e.height - IconSize);
    };
    const auto better = [&](const GroupEntry& a, const GroupEntry& b) {
        if (covers(a) != covers(b)) return covers(a);
        if (distance(a) != distance(b)) return distance(a) < distance(b);
        return colourBits(a) > colourBits(b);
    };
    int best = -1;
    for (int i = 0; i < group.size(); ++i)
        if (best < 0 || better(group[i], group[best])) best = i;
    return best;
}

// The size the block itself declares (the info header's width and half its
// height, or a PNG's IHDR), which wins over a group entry that disagrees.
QSize blockSize(const QByteArray& block) {
    if (looksLikePng(block)) return pngHeaderSize(block);
    const auto info = BitmapInfoHeader::read(reinterpret_cast<const uchar*>(block.constData()),
                                             block.size());
    if (!info || info->isCore()) return {};
    return {int(info->width), int(info->height) / 2};
}

// A one-image ICO file around an RT_ICON block, so the icon decoder reads it.
QByteArray wrapAsIconFile(const GroupEntry& e, const QByteArray& block) {
    QSize size = blockSize(block);
    if (size.width() < 1 || size.width() > 256 || size.height() < 1 || size.height() > 256)
        size = QSize(e.width, e.height);
    QByteArray ico(22, '\0');
    char* p = ico.data();
    qToLittleEndian<quint16>(1, p + 2); // type: icon
    qToLittleEndian<quint16>(1, p + 4); // one image
    p[6] = char(size.width() & 0xFF);   // 256 is stored as 0
    p[7] = char(size.height() & 0xFF);
    p[8] = char(e.colourCount);
    qToLittleEndian<quint16>(quint16(e.planes), p + 10);
    qToLittleEndian<quint16>(quint16(e.bitCount), p + 12);
    qToLittleEndian<quint32>(quint32(block.size()), p + 14);
    qToLittleEndian<quint32>(22, p + 18);
    return ico + block;
}

} // namespace

bool isPeFile(const QByteArray& file) {
    const Bytes b(file);
    if (!b.holds(0, 0x40) || b.u16(0) != 0x5A4D) return false;
    const qint64 pe = b.u32(0x3C);
    return b.holds(pe, 4) && b.u32(pe) == 0x00004550;
}

PeIconResult extractPeIcon(const QByteArray& file, Colour transparent) {
    PeFile pe(file);
    if (QString error = pe.parseHeaders(); !error.isEmpty()) return {{}, error};
    QString error;
    const auto groupData = pe.resource(RtGroupIcon, -1, &error);
    if (!groupData) return {{}, error};
    const auto group = parseGroup(*groupData);
    if (!group) return {{}, QStringLiteral("the icon group is damaged")};
    if (group->isEmpty()) return {{}, NoIcons};
    const GroupEntry& entry = (*group)[pickEntry(*group)];
    const auto imageData = pe.resource(RtIcon, entry.id, &error);
    if (!imageData) return {{}, error};

    const DecodedIcon decoded = decodeIcon(wrapAsIconFile(entry, *imageData), transparent);
    if (!decoded.ok())
        return {{}, QStringLiteral("the icon image is damaged: %1").arg(decoded.error)};
    QImage image = decoded.image.convertToFormat(QImage::Format_RGB32);
    // Nearest-pixel scaling keeps transparent pixels exactly the transparent colour.
    if (image.size() != QSize(IconSize, IconSize))
        image = image.scaled(IconSize, IconSize, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return {image, {}};
}

} // namespace pv
