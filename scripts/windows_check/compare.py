#!/usr/bin/python3
"""Compares what Windows' loader drew (read_with_windows's dumps) with each
entry of the file as Pillow decodes it, pixel for pixel, alpha included.

compare.py FILE OUT_PREFIX LOG SIZE...
"""
import io
import struct
import sys

from PIL import IcoImagePlugin, Image


def entries(icon_bytes):
    """Pillow's RGBA image of each entry, by (width, height); a cursor is read as an icon."""
    if icon_bytes[2] == 2:
        # Pillow takes a cursor's hotspot fields for planes and bits; give it
        # the bits of each image's own header, as an icon's entry would.
        b = bytearray(icon_bytes)
        b[2] = 1
        for i in range(struct.unpack_from("<H", b, 4)[0]):
            e = 6 + 16 * i
            at = struct.unpack_from("<I", b, e + 12)[0]
            bits = 32 if b[at:at + 4] == b"\x89PNG" else struct.unpack_from("<H", b, at + 14)[0]
            struct.pack_into("<HH", b, e + 4, 1, bits)
        icon_bytes = bytes(b)
    ico = IcoImagePlugin.IcoFile(io.BytesIO(icon_bytes))
    out = {}
    for i, e in enumerate(ico.entry):
        im = ico.frame(i).convert("RGBA")
        out.setdefault(im.size, im)
    return out


def ani_frames(data):
    """The frames in step order, and the rates, read from the chunks."""
    frames, rates, seq, steps = [], [], [], 0
    at = 12
    while at + 8 <= len(data):
        cid, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = data[at + 8:at + 8 + size]
        if cid == b"anih":
            steps = struct.unpack_from("<I", body, 8)[0]
            disp = struct.unpack_from("<I", body, 28)[0]
        elif cid == b"rate":
            rates = list(struct.unpack_from("<%dI" % (size // 4), body))
        elif cid == b"seq ":
            seq = list(struct.unpack_from("<%dI" % (size // 4), body))
        elif cid == b"LIST" and body[:4] == b"fram":
            p = 4
            while p + 8 <= len(body):
                n = struct.unpack_from("<I", body, p + 4)[0]
                frames.append(body[p + 8:p + 8 + n])
                p += 8 + n + (n & 1)
        at += 8 + size + (size & 1)
    seq = seq or list(range(steps))
    rates = rates or [disp] * steps
    return [frames[s] for s in seq], rates


def over(c, a, back):
    return (c * a + back * (255 - a) + 127) // 255


def compare(expected, dump_prefix):
    w, h = expected.size
    worst, differ = 0, 0
    for back in (0, 255):
        raw = open("%s-%s.bgra" % (dump_prefix, "black" if back == 0 else "white"), "rb").read()
        for y in range(h):
            for x in range(w):
                r, g, b, a = expected.getpixel((x, y))
                got = raw[4 * (y * w + x):4 * (y * w + x) + 3]
                want = (over(b, a, back), over(g, a, back), over(r, a, back))
                d = max(abs(got[i] - want[i]) for i in range(3))
                worst = max(worst, d)
                differ += d > 1
    return worst, differ


def main():
    path, prefix, log = sys.argv[1], sys.argv[2], open(sys.argv[3]).read().splitlines()
    sizes = [int(s) for s in sys.argv[4:]]
    data = open(path, "rb").read()
    steps = None
    if data[:4] == b"RIFF":
        steps, rates = ani_frames(data)
    bad = 0
    for size in sizes:
        line = next((l for l in log if l.startswith("size %d:" % size)), "size %d: no line" % size)
        print(line)
        if "not loaded" in line or "no line" in line:
            bad += 1
            continue
        got = line.split(": ")[1].split(",")[0]
        for step, icon in enumerate(steps or [data]):
            images = entries(icon)
            if (size, size) not in images:
                print("  no entry of %d px in the file: Windows scaled another" % size)
                continue
            expected = images[(size, size)]
            if got != "%dx%d" % expected.size:
                print("  Windows gave %s, the file has %dx%d" % (got, *expected.size))
                bad += 1
                continue
            dump = "%s-%d" % (prefix, size) + ("-%d" % step if steps and len(steps) > 1 else "")
            worst, differ = compare(expected, dump)
            what = "step %d " % step if steps else ""
            print("  %sover black and white: %s (largest difference %d)" % (
                what, "same pixels as Pillow's entry" if differ == 0 else "%d pixels differ" % differ,
                worst))
            bad += differ > 0
        if steps:
            # This size's steps only: the lines after its own "size N:" line.
            mine, block = [], None
            for l in log:
                if l.startswith("size "):
                    block = l.startswith("size %d:" % size)
                elif block and l.startswith("  step"):
                    mine.append(l)
            shown = [l.split("rate ")[1].split(",")[0] for l in mine]
            spots = [l.split("hotspot ")[1] if "hotspot " in l else "?" for l in mine]
            print("  rates: Windows %s, the file %s" % (" ".join(shown) or "-", " ".join(map(str, rates))))
            print("  hotspots of the steps: Windows %s" % (" ".join(spots) or "-"))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
