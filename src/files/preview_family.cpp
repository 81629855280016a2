/*
 * Encodes the document in memory and decodes the bytes again, so the preview shows what the chosen
 * depth does to the image without a file being written.
 */
#include "files/preview_family.h"

#include "files/document_family.h"
#include "formats/ico_codec.h"
#include "formats/icon_family_reader.h"

#include <algorithm>

namespace pv {

IconFamily familyForPreview(const Editor& e) {
    const QImage current = e.doc.picReal.toImage().copy(0, 0, e.doc.IconWidth, e.doc.IconHeight);
    const int depth = e.file.depth > 0 ? e.file.depth : e.file.SaveDepth;
    QByteArray bytes;
    if (!e.family.isEmpty()) {
        bytes = encodeDocumentFamily(e, current, depth, e.file.hotspot.value_or(QPoint()), e.family.isCursor);
    } else {
        bytes = encodeIcon(current, e.doc.TransparentColor, depth);
        // The stored hotspot may lie outside the present image, so it is pulled to the edge: x 40
        // in an image 32 wide becomes 31.
        if (e.file.hotspot && !bytes.isEmpty())
            bytes = encodeCursor(bytes, std::clamp(e.file.hotspot->x(), 0, current.width() - 1),
                                 std::clamp(e.file.hotspot->y(), 0, current.height() - 1));
    }
    return decodeIconFamily(bytes).family;
}

void mnuWindowsLook_Click(Editor& e) { e.dialogs.showWindowsLook(familyForPreview(e), e.doc.TransparentColor); }

} // namespace pv
