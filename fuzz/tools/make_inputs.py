#!/usr/bin/env python3
"""Writes the hand-made fuzz inputs: seeds that reach deep into each parser,
and the inputs of every finding (regressions/). Run from anywhere; the files
are committed, so this is only needed to make them anew."""

import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
FUZZ = os.path.dirname(HERE)


def write(folder, name, data):
    path = os.path.join(FUZZ, folder)
    os.makedirs(path, exist_ok=True)
    with open(os.path.join(path, name), "wb") as f:
        f.write(data)


# --- PNG -------------------------------------------------------------------

def chunk(kind, data, length=None):
    size = len(data) if length is None else length
    return struct.pack(">I", size) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


SIGNATURE = b"\x89PNG\r\n\x1a\n"


def png(width, height, rgba_rows=None, extra=b""):
    ihdr = chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    if rgba_rows is None:
        rgba_rows = [bytes(4 * width)] * height
    raw = b"".join(b"\0" + row for row in rgba_rows)
    return SIGNATURE + ihdr + extra + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def png_header_only(width, height):
    return SIGNATURE + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))


# A text chunk that claims 2 GB: 41 bytes.
TEXT_2GB = png_header_only(16, 16) + struct.pack(">I", 0x7FFFFFFF) + b"tEXt"


def rows_16():
    rows = []
    for y in range(16):
        row = b""
        for x in range(16):
            row += bytes([x * 16, y * 16, 128, (x * 17) & 0xFF])
        rows.append(row)
    return rows


# --- ICO -------------------------------------------------------------------

def ico(blocks, sizes, kind=1):
    out = struct.pack("<HHH", 0, kind, len(blocks))
    offset = 6 + 16 * len(blocks)
    for block, (w, h) in zip(blocks, sizes):
        out += struct.pack("<BBBBHHII", w & 0xFF, h & 0xFF, 0, 0, 1, 32, len(block), offset)
        offset += len(block)
    return out + b"".join(blocks)


def dib32(w, h, with_mask=True):
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = b"".join(bytes([x * 8 & 0xFF, y * 8 & 0xFF, 200, (x + y) * 8 & 0xFF])
                      for y in range(h) for x in range(w))
    mask = bytes(((w + 31) // 32) * 4 * h) if with_mask else b""
    return header + pixels + mask


# --- PE --------------------------------------------------------------------

def pe(icon_blocks, group_entries):
    """A PE32 file with one .rsrc section: RT_ICON 1..n and RT_GROUP_ICON 1."""
    n = len(icon_blocks)
    sub = 0x80000000
    rva = 0x1000
    raw_offset = 0x200

    def directory(entries):
        d = struct.pack("<IIHHHH", 0, 0, 0, 0, 0, len(entries))
        for ident, target in entries:
            d += struct.pack("<II", ident, target)
        return d

    # Layout: root, icon type dir, group type dir, language dirs, data entries, blobs.
    root_at = 0
    icon_type_at = 16 + 2 * 8
    group_type_at = icon_type_at + 16 + n * 8
    icon_lang_at = [group_type_at + 24 + 24 * i for i in range(n)]
    group_lang_at = group_type_at + 24 + 24 * n
    icon_data_at = [group_lang_at + 24 + 16 * i for i in range(n)]
    group_data_at = group_lang_at + 24 + 16 * n
    blobs_at = group_data_at + 16

    group = struct.pack("<HHH", 0, 1, n)
    for i, (w, h, bits, size) in enumerate(group_entries):
        group += struct.pack("<BBBBHHIH", w & 0xFF, h & 0xFF, 0, 0, 1, bits, size, i + 1)

    blobs = b""
    placed = []
    for blob in icon_blocks + [group]:
        while (blobs_at + len(blobs)) % 4:
            blobs += b"\0"
        placed.append((rva + blobs_at + len(blobs), len(blob)))
        blobs += blob

    tree = directory([(3, icon_type_at | sub), (14, group_type_at | sub)])
    tree += directory([(i + 1, icon_lang_at[i] | sub) for i in range(n)])
    tree += directory([(1, group_lang_at | sub)])
    for i in range(n):
        tree += directory([(0x409, icon_data_at[i])])
    tree += directory([(0x409, group_data_at)])
    for address, size in placed:
        tree += struct.pack("<IIII", address, size, 0, 0)
    assert len(tree) == blobs_at, (len(tree), blobs_at)
    tree += blobs

    head = bytearray(raw_offset)
    head[0:2] = b"MZ"
    struct.pack_into("<I", head, 0x3C, 0x80)
    head[0x80:0x84] = b"PE\0\0"
    struct.pack_into("<HH", head, 0x84, 0x14C, 1)
    optional = 0x98
    dirs = optional + 96
    struct.pack_into("<H", head, 0x94, 96 + 16 * 8)
    struct.pack_into("<H", head, optional, 0x10B)
    struct.pack_into("<I", head, dirs - 4, 16)
    struct.pack_into("<II", head, dirs + 16, rva, len(tree))
    section = dirs + 16 * 8
    head[section:section + 5] = b".rsrc"
    struct.pack_into("<IIII", head, section + 8, len(tree), rva, len(tree), raw_offset)
    return bytes(head) + tree


# --- GIF -------------------------------------------------------------------

def tiny_gif():
    """4 x 2, four table colours, index 3 transparent; a clear code before
    every two pixels keeps every code 3 bits wide."""
    gif = b"GIF89a" + struct.pack("<HHBBB", 4, 2, 0x81, 0, 0)
    gif += bytes.fromhex("ff0000 00ff00 0000ff ffffff")
    gif += bytes.fromhex("21f904 01 0000 03 00")
    gif += bytes.fromhex("2c 0000 0000 0400 0200 00")
    pixels = [0, 1, 2, 3, 3, 2, 1, 0]
    codes = []
    for i in range(0, 8, 2):
        codes += [4, pixels[i], pixels[i + 1]]
    codes.append(5)
    data, buffer, bits = b"", 0, 0
    for code in codes:
        buffer |= code << bits
        bits += 3
        while bits >= 8:
            data += bytes([buffer & 0xFF])
            buffer >>= 8
            bits -= 8
    if bits:
        data += bytes([buffer & 0xFF])
    return gif + bytes([2, len(data)]) + data + b"\x00\x3b"


# --- X11 cursors -----------------------------------------------------------

XCUR_IMAGE = 0xFFFD0002
XCUR_COMMENT = 0xFFFE0001


def xcur_image(size, w, h, xhot, yhot, delay, header=36):
    pixels = b"".join(struct.pack("<I", 0xFF000000 | (x * 16 << 8) | y * 16)
                      for y in range(h) for x in range(w))
    fields = struct.pack("<9I", header, XCUR_IMAGE, size, 1, w, h, xhot, yhot, delay)
    return fields + bytes(header - 36) + pixels


def xcursor(chunks, header=16, shared=()):
    """chunks: (type, subtype, bytes); `shared` adds table entries that point
    at an earlier chunk again: (index of the chunk, subtype)."""
    count = len(chunks) + len(shared)
    at = header + 12 * count
    table, body, positions = b"", b"", []
    for kind, subtype, data in chunks:
        positions.append(at + len(body))
        table += struct.pack("<3I", kind, subtype, positions[-1])
        body += data
    for index, subtype in shared:
        table += struct.pack("<3I", chunks[index][0], subtype, positions[index])
    head = b"Xcur" + struct.pack("<3I", header, 0x10000, count) + bytes(header - 16)
    return head + table + body


# --- Metafiles -------------------------------------------------------------

def record(function, params):
    return struct.pack("<IH", 3 + len(params), function) + b"".join(
        struct.pack("<H", p & 0xFFFF) for p in params)


def metaheader(body, max_record=None):
    words = (18 + len(body)) // 2
    biggest = max_record if max_record is not None else 16
    return struct.pack("<HHHIHIH", 1, 9, 0x0300, words, 1, biggest, 0)


def placeable(width_units, height_units, inch):
    fields = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, 0, 0, width_units, height_units, inch, 0)
    checksum = 0
    for i in range(10):
        checksum ^= struct.unpack_from("<H", fields, 2 * i)[0]
    return fields + struct.pack("<H", checksum)


def drawing(width, height):
    return (record(0x020B, [0, 0]) + record(0x020C, [height, width]) +
            record(0x02FC, [0, 0x00FF, 0x0000, 0]) + record(0x012D, [0]) +
            record(0x041B, [height, width // 2, 0, 0]) + record(0x0000, []))


def metafile(width_units, height_units, inch, max_record=None):
    body = drawing(width_units, height_units)
    return placeable(width_units, height_units, inch) + metaheader(body, max_record) + body


def main():
    # Seeds.
    write("corpus/picture", "small-rgba.png", png(16, 16, rows_16()))
    write("corpus/picture", "tiny.gif", tiny_gif())
    write("corpus/metafile", "red-half.wmf", metafile(1440, 960, 1440))
    write("corpus/metafile", "plain.wmf", metaheader(drawing(100, 80)) + drawing(100, 80))
    write("corpus/ico", "png-entry.ico", ico([png(16, 16, rows_16())], [(16, 16)]))
    write("corpus/ico", "dib32-alpha.ico", ico([dib32(16, 16)], [(16, 16)]))
    write("corpus/ico", "dib32-no-mask.ico", ico([dib32(8, 8, False)], [(8, 8)]))
    write("corpus/ico", "two-sizes.ico", ico([dib32(16, 16), png(32, 32)], [(16, 16), (32, 32)]))
    write("corpus/pe", "two-images.exe",
          pe([dib32(16, 16), dib32(48, 48)], [(16, 16, 32, 16 * 16 * 4 + 104), (48, 48, 32, 0)]))
    write("corpus/pe", "png-image.exe", pe([png(32, 32, None)], [(32, 32, 32, 0)]))
    write("corpus/ini", "two-sections.ini",
          b"[Form1]\r\nForm1=Pixelvane\r\nmnuOpen = \"&Open\"\r\n; note\r\n[MSGX]\r\nCount=3\r\n"
          b"1=One\r\n2=Two\r\n3=\"Three\"\r\n")
    write("corpus/ini", "utf16.ini", "\ufeff[A]\r\nk=\u00e4\u00f6\u00fc\r\n".encode("utf-16-le"))
    write("corpus/language", "small.ini",
          b"[Form1]\r\nForm1=Pixelvane\r\nmnuFile=&File\r\nmnuOpen=&Open\r\nlblD=Size\r\n"
          b"cmdUndo=Undo\r\n[MSGX]\r\nCount=12.5\r\n1=Yes\r\n10=Untitled\r\n"
          b"[ToolTips]\r\nPencil=Pencil (P)\r\n")

    comment = struct.pack("<5I", 20, XCUR_COMMENT, 3, 1, 5) + b"hello"
    write("corpus/xcursor", "comment-then-image",
          xcursor([(XCUR_COMMENT, 3, comment), (XCUR_IMAGE, 4, xcur_image(4, 4, 4, 1, 1, 0))]))
    write("corpus/xcursor", "long-headers",
          xcursor([(XCUR_IMAGE, 6, xcur_image(6, 6, 3, 5, 2, 30, header=44))], header=24))
    write("corpus/xcursor", "shared-chunk",
          xcursor([(XCUR_IMAGE, 2, xcur_image(2, 2, 2, 0, 0, 9))], shared=[(0, 2), (0, 2)]))

    # Findings of the first outside run, each kept for ever.
    write("regressions/picture", "png-text-chunk-2gb.png", TEXT_2GB)
    write("regressions/ico", "png-entry-text-chunk-2gb.ico", ico([TEXT_2GB], [(16, 16)]))
    write("regressions/pe", "png-icon-text-chunk-2gb.exe", pe([TEXT_2GB], [(16, 16, 32, 0)]))
    write("regressions/metafile", "wmf-max-record-3gb.wmf",
          struct.pack("<HHHIHIH", 1, 9, 0x0300, 9, 0, 0x6FFFFFFF, 0) + b"\0")
    write("regressions/metafile", "wmf-8192-square.wmf", metafile(8192, 8192, 96))
    write("regressions/metafile", "wmf-2000-square.wmf", metafile(2000, 2000, 96))
    write("regressions/picture", "png-6000-square-header.png",
          png_header_only(6000, 6000) + chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
