/*
 * Decodes one picture of an icon or cursor: the directory is parsed, an entry chosen, and that
 * entry alone decoded. A failure on the way returns its error text with no image.
 */
#include "formats/ico_reader.h"

#include "document/surface.h"
#include "formats/icon_family_reader.h"

namespace pv {

int chosenIconEntry(const QByteArray& bytes, const IconDirInfo& dir) {
    if (dir.entries.isEmpty()) return -1;
    const IconDirEntry& first = dir.entries.front();
    int chosen = 0;
    int bestBits = iconEntryBits(bytes, first);
    for (int i = 1; i < dir.entries.size(); ++i) {
        const IconDirEntry& e = dir.entries[i];
        // Entries of another size are passed over whatever their depth: with 32x32 at 4 bits,
        // 16x16 at 32 and 32x32 at 8, index 2 is chosen.
        if (e.width != first.width || e.height != first.height) continue;
        const int bits = iconEntryBits(bytes, e);
        if (bits > bestBits) {
            bestBits = bits;
            chosen = i;
        }
    }
    return chosen;
}

DecodedIcon decodeIcon(const QByteArray& bytes, Colour transparent) {
    DecodedIcon result;
    const IconDirInfo dir = readIconDirectory(bytes);
    if (!dir.ok()) {
        result.error = dir.error;
        return result;
    }
    // Not -1 here, because readIconDirectory reports a directory without images as an error.
    const int chosen = chosenIconEntry(bytes, dir);
    const QRgb clear = toQRgb(transparent);
    const DecodedIconImage one = decodeIconEntry(bytes, dir.type, dir.entries[chosen], &clear);
    if (!one.ok()) {
        result.error = one.error;
        return result;
    }
    result.image = one.image.pixels;
    result.width = result.image.width();
    result.height = result.image.height();
    result.isCursor = dir.type == 2;
    if (result.isCursor) result.hotspot = one.image.hotspot;
    return result;
}

} // namespace pv
