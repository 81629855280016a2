#!/usr/bin/env python3
"""Draw the language flags shown in the language list.

Writes resources/Languages/English.bmp (St George's cross) and German.bmp
(black, red and gold bands) as 24 x 16 pixel, 24-bit Windows bitmaps, with a
one-pixel grey edge so that a white flag stays visible on a white list.
Run from anywhere: python3 scripts/make_flags.py
"""
import os
import struct

WIDTH, HEIGHT = 24, 16
EDGE = (128, 128, 128)


def st_george(x, y):
    red, white = (206, 17, 36), (255, 255, 255)
    on_cross = 10 <= x <= 13 or 6 <= y <= 9
    return red if on_cross else white


def black_red_gold(x, y):
    bands = [(0, 0, 0), (221, 0, 0), (255, 206, 0)]
    return bands[min((y - 1) * 3 // (HEIGHT - 2), 2)]  # bands inside the edge


def bmp_bytes(pixel):
    """pixel(x, y) -> (r, g, b), row 0 at the top."""
    row_size = (WIDTH * 3 + 3) // 4 * 4
    rows = []
    for y in range(HEIGHT - 1, -1, -1):  # bitmaps store the bottom row first
        row = bytearray()
        for x in range(WIDTH):
            edge = x in (0, WIDTH - 1) or y in (0, HEIGHT - 1)
            r, g, b = EDGE if edge else pixel(x, y)
            row += bytes((b, g, r))
        row += bytes(row_size - len(row))
        rows.append(bytes(row))
    image = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    offset = 14 + len(info)
    header = struct.pack("<2sIHHI", b"BM", offset + len(image), 0, 0, offset)
    return header + info + image


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "Languages")
    for name, pixel in (("English", st_george), ("German", black_red_gold)):
        with open(os.path.join(folder, name + ".bmp"), "wb") as out:
            out.write(bmp_bytes(pixel))


if __name__ == "__main__":
    main()
