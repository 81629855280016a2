#!/bin/bash
# How the programs that read our files read them: makes icons, cursors,
# animated cursors, X11 cursors and themes, Windows cursor sets, PNG and BMP
# pictures with the command line in a temporary folder, and reads each with
# Windows' loader (under Wine), Qt's ICO reader, Pillow, ImageMagick,
# gdk-pixbuf and libXcursor, printing one PASS, FAIL or SKIP line for each
# file and reader.
#   scripts/check_readers.sh [PIXELVANE]
# Needs wine64, x86_64-w64-mingw32-g++, g++ with Qt 6 and libXcursor headers,
# python3-pil, python3-gi with GdkPixbuf and ImageMagick; not part of the
# test suite (it takes minutes, and Wine's answers are only Wine's).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pv=$(realpath "${1:-$root/build/pixelvane}")
[ -x "$pv" ] || { echo "no program at $pv: build first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools"

# Qt's image reader, image by image as a Qt program gets them.
cat > "$work/tools/qt_read.cpp" <<'EOF'
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <cstdio>
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QImageReader reader(QString::fromLocal8Bit(argv[1]), argc > 3 ? QByteArray(argv[3]) : QByteArray());
    const int count = reader.imageCount();
    std::printf("format %s count %d\n", reader.format().constData(), count);
    for (int i = 0; i < count; ++i) {
        if (!reader.jumpToImage(i)) { std::printf("image %d: no jump\n", i); continue; }
        const QImage image = reader.read();
        if (image.isNull()) { std::printf("image %d: unread (%s)\n", i,
                                          qPrintable(reader.errorString())); continue; }
        const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
        std::printf("image %d: %dx%d\n", i, rgba.width(), rgba.height());
        const QByteArray path = QByteArray(argv[2]) + "-" + QByteArray::number(i) + ".rgba";
        if (FILE* f = std::fopen(path.constData(), "wb")) {
            for (int y = 0; y < rgba.height(); ++y)
                std::fwrite(rgba.constScanLine(y), 4, rgba.width(), f);
            std::fclose(f);
        }
    }
    return 0;
}
EOF

# libXcursor: every image of a file, or what a program asking a theme for a
# name at a size gets.
cat > "$work/tools/xcursor_read.c" <<'EOF'
#include <X11/Xcursor/Xcursor.h>
#include <stdio.h>
#include <string.h>
#include <stdlib.h>
static void show(const XcursorImages* all, const char* prefix) {
    printf("count %d\n", all->nimage);
    for (int i = 0; i < all->nimage; ++i) {
        const XcursorImage* im = all->images[i];
        printf("image %d: %ux%u nominal %u hotspot %u,%u delay %u\n", i, im->width, im->height,
               im->size, im->xhot, im->yhot, im->delay);
        char path[4096];
        snprintf(path, sizeof path, "%s-%d.argb", prefix, i);
        FILE* f = fopen(path, "wb");
        if (f) { fwrite(im->pixels, 4, (size_t)im->width * im->height, f); fclose(f); }
    }
}
int main(int argc, char** argv) {
    XcursorImages* all = NULL;
    if (argc == 3) all = XcursorFilenameLoadAllImages(argv[1]);
    else if (argc == 5) all = XcursorLibraryLoadImages(argv[1], argv[2], atoi(argv[3]));
    if (!all) { printf("not loaded\n"); return 1; }
    show(all, argv[argc - 1]);
    XcursorImagesDestroy(all);
    return 0;
}
EOF

# The flags are words of their own.
# shellcheck disable=SC2046
g++ -O1 -fPIC -std=c++17 -o "$work/tools/qt_read" "$work/tools/qt_read.cpp" \
    $(pkg-config --cflags --libs Qt6Gui)
# shellcheck disable=SC2046
gcc -O1 -o "$work/tools/xcursor_read" "$work/tools/xcursor_read.c" $(pkg-config --cflags --libs xcursor)
x86_64-w64-mingw32-g++ -O1 -static -o "$work/tools/read_with_windows.exe" \
    "$root/scripts/windows_check/read_with_windows.cpp" -luser32 -lgdi32
export WINEPREFIX="$work/prefix" WINEDEBUG=-all
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
[ -x "$wine" ] || wine=wine
"$wine" wineboot -i >/dev/null 2>&1 || true

PV="$pv" WINE="$wine" WORK="$work" WINDOWS_CHECK="$root/scripts/windows_check" \
    /usr/bin/python3 - <<'EOF'
# The readers' side of check_readers.sh (which sets PV, WINE, WORK, WINDOWS_CHECK).
import configparser
import os
import re
import struct
import subprocess
import sys

sys.path.insert(0, os.environ["WINDOWS_CHECK"])
import compare as wc  # noqa: E402  Pillow's reading of each entry, Wine's dumps
from PIL import Image  # noqa: E402

PV, WINE, WORK = os.environ["PV"], os.environ["WINE"], os.environ["WORK"]
# ImageMagick's own convert, not a wrapper earlier on the PATH
CONVERT = "/usr/bin/convert" if os.path.exists("/usr/bin/convert") else "convert"
TOOLS = os.path.join(WORK, "tools")
OUT = os.path.join(WORK, "files")
os.makedirs(OUT, exist_ok=True)
results = []


def report(name, reader, ok, what, known=None):
    """known: why a FAIL is not ours to fix (a reader's gap, or our format by design)."""
    word = {True: "PASS", False: "FAIL", None: "SKIP"}[ok]
    if ok is False and known:
        what += " [known: %s]" % known
    results.append((name, reader, word, bool(known) and ok is False))
    print("%s  %-22s %-17s %s" % (word, name, reader, what), flush=True)


def run(*args, env=None, cwd=None):
    return subprocess.run([str(a) for a in args], capture_output=True, text=True, env=env,
                          cwd=cwd, stdin=subprocess.DEVNULL)


def pv(*args):
    r = run(PV, *args)
    if r.returncode != 0:
        raise RuntimeError("pixelvane %s: %s" % (" ".join(map(str, args)), r.stderr.strip()))
    return r.stdout


def path(name):
    return os.path.join(OUT, name)


# ---- sources --------------------------------------------------------------

def pattern(n, tint=0, soft=True):
    """A gradient with a clear corner and, if soft, a band of partial alpha."""
    im = Image.new("RGBA", (n, n))
    d = max(n - 1, 1)
    for y in range(n):
        for x in range(n):
            r = (x * 255 // d + tint) % 256
            g = (y * 255 // d + 2 * tint) % 256
            b = (((x // 2 + y // 2) & 1) * 160 + 40 + tint) % 256
            s = x + y
            a = 255
            if n > 2 and s < n // 3:
                a = 0
            elif soft and n > 2 and s < n // 2:
                a = 64 + 128 * (s - n // 3) // max(n // 2 - n // 3, 1)
            im.putpixel((x, y), (r, g, b, a))
    return im


def source(n, tint=0, soft=True):
    name = path("src-%d-%d%s.png" % (n, tint, "" if soft else "-hard"))
    if not os.path.exists(name):
        pattern(n, tint, soft).save(name)
    return name


# ---- pixel comparisons ----------------------------------------------------

def differ(a, b, tolerance=1):
    """Pixels of two RGBA images that differ by more than tolerance; clear ones by alpha only."""
    if a.size != b.size:
        return -1
    pa, pb = a.convert("RGBA").tobytes(), b.convert("RGBA").tobytes()
    bad = 0
    for i in range(0, len(pa), 4):
        if pa[i + 3] == 0 and pb[i + 3] == 0:
            continue
        a, b = pa[i + 3], pb[i + 3]
        # Compared as drawn (premultiplied): readers round soft pixels differently.
        if abs(a - b) > tolerance or max(abs(pa[i + k] * a - pb[i + k] * b) // 255
                                         for k in range(3)) > tolerance:
            bad += 1
    return bad


def raw_rgba(file, w, h):
    return Image.frombytes("RGBA", (w, h), open(file, "rb").read())


def unpremultiplied_argb(file, w, h):
    """libXcursor's pixels: premultiplied ARGB words, little-endian (B G R A bytes)."""
    data = bytearray(open(file, "rb").read())
    for i in range(0, len(data), 4):
        b, g, r, a = data[i:i + 4]
        if a:
            r, g, b = (min(255, (c * 255 + a // 2) // a) for c in (r, g, b))
        data[i:i + 4] = bytes((r, g, b, a))
    return Image.frombytes("RGBA", (w, h), bytes(data))


def pillow_entries(file):
    return wc.entries(open(file, "rb").read())


def directory(data):
    """(width, height, hotspot or planes/bits, offset) of each entry, in file order."""
    count = struct.unpack_from("<H", data, 4)[0]
    out = []
    for i in range(count):
        w, h, _, _, p, b, _, at = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        out.append((w or 256, h or 256, (p, b), at))
    return out


def stored_as_png(file, size):
    data = open(file, "rb").read()
    return any(w == size and data[at:at + 4] == b"\x89PNG" for w, _, _, at in directory(data))


# ---- readers ----------------------------------------------------------------

def wine_read(file, sizes, kind):
    """Runs Windows' loader on FILE for each size: its log lines and dump prefix."""
    d = os.path.join(WORK, "wine", os.path.basename(file))
    os.makedirs(d, exist_ok=True)
    local = os.path.join(d, "input." + kind)
    with open(file, "rb") as f, open(local, "wb") as g:
        g.write(f.read())
    r = run(WINE, os.path.join(TOOLS, "read_with_windows.exe"), "input." + kind, "dump",
            *sizes, cwd=d)
    return r.stdout.splitlines(), os.path.join(d, "dump")


def wine_size_line(log, size):
    line = next((l for l in log if l.startswith("size %d:" % size)), None)
    if not line or "not loaded" in line:
        return None, line or "no line"
    body = line.split(": ", 1)[1]
    got = body.split(",")[0]
    hx, hy = line.split("hotspot ")[1].split(",")[:2]
    hot = (int(hx), int(hy.split()[0]))
    steps = int(line.split("steps ")[1])
    return {"size": got, "hotspot": hot, "steps": steps}, line


def wine_steps(log, size):
    mine, block = [], False
    for l in log:
        if l.startswith("size "):
            block = l.startswith("size %d:" % size)
        elif block and l.startswith("  step"):
            rate = int(l.split("rate ")[1].split(",")[0])
            hx, hy = l.split("hotspot ")[1].split(",")
            mine.append((rate, (int(hx), int(hy))))
    return mine


def check_wine_icon(name, file, sizes, hotspots=None):
    kind = "cur" if hotspots is not None else "ico"
    log, dump = wine_read(file, sizes, kind)
    images = pillow_entries(file)
    for size in sizes:
        info, line = wine_size_line(log, size)
        if info is None:
            report(name, "Wine", False, "%d px: %s" % (size, line))
            continue
        want = images.get((size, size))
        if info["size"] != "%dx%d" % (size, size) or want is None:
            report(name, "Wine", False, "%d px: Windows gave %s" % (size, info["size"]))
            continue
        worst, bad = wc.compare(want, "%s-%d" % (dump, size))
        what = "%d px: that size, %s" % (size, "same pixels over black and white" if not bad
                                         else "%d pixels differ (worst %d)" % (bad, worst))
        ok = bad == 0
        if hotspots is not None:
            ok = ok and info["hotspot"] == hotspots[size]
            what += ", hotspot %d,%d (want %d,%d)" % (*info["hotspot"], *hotspots[size])
        known = None
        if size == 256 and bad and not stored_as_png(file, 256) and len(directory(
                open(file, "rb").read())) > 1:
            known = ("Wine 8 reads a BMP entry's width byte 0 as 0 px, not 256, so it scales "
                     "a smaller entry up (Windows takes 0 as 256)")
        report(name, "Wine", ok, what, known)


def check_wine_ani(name, file, sizes, want_rates, want_frames, hotspots):
    """want_frames: the frame index each step shows; hotspots[frame][size]."""
    log, dump = wine_read(file, sizes, "ani")
    frames, _ = wc.ani_frames(open(file, "rb").read())
    for size in sizes:
        info, line = wine_size_line(log, size)
        if info is None:
            report(name, "Wine", False, "%d px: %s" % (size, line))
            continue
        steps = wine_steps(log, size) if info["steps"] > 1 else [(None, info["hotspot"])]
        rates = [s[0] for s in steps]
        problems = []
        if info["steps"] != len(want_rates):
            problems.append("steps %d, want %d" % (info["steps"], len(want_rates)))
        if len(want_rates) > 1 and rates != want_rates:
            problems.append("rates %s, want %s" % (rates, want_rates))
        if info["size"] != "%dx%d" % (size, size):
            problems.append("Windows gave %s" % info["size"])
        for step, frame in enumerate(want_frames[:len(steps)]):
            spot = steps[step][1]
            if spot != hotspots[frame][size]:
                problems.append("step %d hotspot %s, want %s" % (step, spot, hotspots[frame][size]))
            want = wc.entries(frames[step]).get((size, size))
            prefix = "%s-%d" % (dump, size) + ("-%d" % step if len(steps) > 1 else "")
            if want is not None and os.path.exists(prefix + "-black.bgra"):
                worst, bad = wc.compare(want, prefix)
                if bad:
                    problems.append("step %d: %d pixels differ (worst %d)" % (step, bad, worst))
        report(name, "Wine", not problems,
               "%d px: %d steps, rates %s, hotspots and pixels of each step%s" % (
                   size, info["steps"], " ".join(map(str, rates)),
                   "; " + "; ".join(problems) if problems else " as written"))


def verdict(name, reader, what, problems):
    """problems: (text, why it is not ours or None); a FAIL is known only when each one is."""
    reasons = []
    for _, why in problems:
        if why and why not in reasons:
            reasons.append(why)
    known = "; ".join(reasons) if problems and all(why for _, why in problems) else None
    report(name, reader, not problems,
           what + ("; " + "; ".join(t for t, _ in problems) if problems else ""), known)


QT_PLANES = ("Qt's format detection refuses wPlanes 5 in a 1-bit entry, which we write by "
             "design; told the format, its decoder reads the file")
QT_MASK = "Qt's ICO reader ignores the AND mask of 24-bit entries (clear pixels opaque black)"


def check_qt(name, file):
    data = open(file, "rb").read()
    entries = directory(data)
    images = pillow_entries(file)
    prefix = os.path.join(WORK, "qt-" + os.path.basename(file))

    def read(*fmt):
        lines = run(os.path.join(TOOLS, "qt_read"), file, prefix, *fmt).stdout.splitlines()
        return lines, (int(lines[0].split("count ")[1]) if lines and "count" in lines[0] else -1)

    lines, count = read()
    problems = []
    if count < 0 and first_entry_bits(data) == 1:
        problems.append(("not detected as an icon (then read told the format)", QT_PLANES))
        lines, count = read("ico")
    if count != len(entries):
        problems.append(("imageCount %d, the file has %d" % (count, len(entries)), None))
    for i, (w, h, _, at) in enumerate(entries):
        line = next((l for l in lines if l.startswith("image %d:" % i)), "image %d: missing" % i)
        got = line.split(": ")[1]
        if got != "%dx%d" % (w, h):
            problems.append(("image %d is %s, entry %dx%d" % (i, got, w, h), None))
            continue
        mine = raw_rgba("%s-%d.rgba" % (prefix, i), w, h)
        want = images[(w, h)]
        bad = differ(mine, want)
        if bad:
            unmasked = bits_at(data, at) == 24 and differ(mine, opaque_black_where_clear(want)) == 0
            problems.append(("image %d (%dx%d): %d pixels differ from Pillow's%s" % (
                i, w, h, bad, ", only its clear ones" if unmasked else ""),
                QT_MASK if unmasked else None))
    verdict(name, "Qt", "imageCount %d, jumpToImage and read each, sizes and RGBA pixels" % count,
            problems)


def first_entry_bits(data):
    return bits_at(data, directory(data)[0][3])


def bits_at(data, at):
    """Bits per pixel of the bitmap at `at`, 32 for a PNG."""
    return 32 if data[at:at + 4] == b"\x89PNG" else struct.unpack_from("<H", data, at + 14)[0]


def opaque_black_where_clear(image):
    out = image.copy()
    px = out.load()
    for y in range(out.height):
        for x in range(out.width):
            if px[x, y][3] == 0:
                px[x, y] = (0, 0, 0, 255)
    return out


def flattened(image, back=(197, 197, 197)):
    """What a bitmap without alpha holds: alpha below 128 clear, the rest over the clear colour."""
    out = Image.new("RGBA", image.size)
    for y in range(image.height):
        for x in range(image.width):
            r, g, b, a = image.getpixel((x, y))
            if a < 128:
                out.putpixel((x, y), (0, 0, 0, 0))
            else:
                out.putpixel((x, y), tuple((c * a + k * (255 - a) + 127) // 255
                                           for c, k in zip((r, g, b), back)) + (255,))
    return out


PILLOW_CUR = ("Pillow's cursor plugin opens the entry of the largest width byte, and a 256 px "
              "entry's is 0")


def check_pillow_icon(name, file, sizes, exact=None, alpha=True):
    """Pillow opens the file, knows every size, and each entry is as the source was.
    exact: {size: source image} the entry must show (flattened when not alpha)."""
    problems = []
    im = Image.open(file)
    if file.endswith(".ico"):
        got = sorted(s[0] for s in im.info.get("sizes", set()))
        if got != sorted(sizes):
            problems.append(("sizes %s, want %s" % (got, sorted(sizes)), None))
    else:
        im.load()
        if im.size != (max(sizes), max(sizes)):
            problems.append(("opens at %s, not the largest %d" % (im.size, max(sizes)),
                             PILLOW_CUR if max(sizes) == 256 else None))
    images = pillow_entries(file)
    for s in sizes:
        e = images.get((s, s))
        if e is None:
            problems.append(("no %d px entry" % s, None))
            continue
        a = set(e.getchannel("A").getdata())
        if not alpha and (a - {0, 255}):
            problems.append(("%d px: partial alpha in a masked bitmap" % s, None))
        if exact and s in exact:
            want = exact[s] if alpha else flattened(exact[s])
            soft = set(want.getchannel("A").getdata()) - {0, 255}
            if alpha and soft and not (a - {0, 255}):
                problems.append(("%d px: its partial alpha is lost" % s, None))
            bad = differ(e, want, 0 if alpha else 1)
            if bad:
                problems.append(("%d px: %d pixels differ from the source" % (s, bad), None))
    verdict(name, "Pillow", "sizes, alpha%s" % (", pixels as the source" if exact else ""),
            problems)


def magick_frames(file, fmt=None):
    spec = ("%s:%s" % (fmt, file)) if fmt else file
    r = run("identify", "-format", "%p %w %h %z %[type]\\n", spec)
    if r.returncode != 0:
        return None, r.stderr.strip().splitlines()[-1] if r.stderr.strip() else "failed"
    return [l.split() for l in r.stdout.splitlines()], None


def check_magick_icon(name, file, depths=None, fmt=None):
    data = open(file, "rb").read()
    entries = directory(data)
    images = pillow_entries(file)
    frames, err = magick_frames(file, fmt)
    if frames is None:
        report(name, "ImageMagick", False, "identify: " + err)
        return
    problems = []
    if len(frames) != len(entries):
        problems.append("%d frames, the file has %d" % (len(frames), len(entries)))
    for i, (w, h, _, _) in enumerate(entries[:len(frames)]):
        f = frames[i]
        if (int(f[1]), int(f[2])) != (w, h):
            problems.append("frame %d is %sx%s, entry %dx%d" % (i, f[1], f[2], w, h))
            continue
        spec = ("%s:%s[%d]" % (fmt, file, i)) if fmt else "%s[%d]" % (file, i)
        raw = subprocess.run([CONVERT, spec, "-depth", "8", "rgba:-"], capture_output=True).stdout
        if len(raw) != 4 * w * h:
            problems.append("frame %d: no pixels" % i)
            continue
        bad = differ(Image.frombytes("RGBA", (w, h), raw), images[(w, h)])
        if bad:
            problems.append("frame %d (%dx%d): %d pixels differ from Pillow's" % (i, w, h, bad))
        bits = bits_at(data, entries[i][3])
        if data[entries[i][3]:entries[i][3] + 4] != b"\x89PNG" and int(f[3]) != min(bits, 8):
            problems.append("frame %d: depth %s, the bitmap has %d bits" % (i, f[3], bits))
    types = sorted(set(f[4] for f in frames))
    report(name, "ImageMagick", not problems, "%d frames, sizes, depth, pixels; type %s%s" % (
        len(frames), "/".join(types), "; " + "; ".join(problems) if problems else ""))


def gdk():
    try:
        import gi
        gi.require_version("GdkPixbuf", "2.0")
        from gi.repository import GdkPixbuf
        return GdkPixbuf
    except (ImportError, ValueError):
        return None


def pixbuf_image(pb):
    w, h, stride, n = pb.get_width(), pb.get_height(), pb.get_rowstride(), pb.get_n_channels()
    data = pb.get_pixels()
    rows = b"".join(data[y * stride:y * stride + w * n] for y in range(h))
    return Image.frombytes("RGBA" if n == 4 else "RGB", (w, h), rows).convert("RGBA")


GDK_PNG = "gdk-pixbuf's ICO loader reads no PNG-compressed entry (\"Compressed icons are not supported\")"


def check_gdk_icon(name, file, hotspot=None):
    """gdk-pixbuf shows one image: the largest it can read."""
    G = gdk()
    if G is None:
        report(name, "gdk-pixbuf", None, "no GdkPixbuf for Python here")
        return
    data = open(file, "rb").read()
    # it takes the entry of the most bytes among those it can decode
    bitmaps = [(struct.unpack_from("<I", data, 6 + 16 * i + 8)[0], (w, h))
               for i, (w, h, _, at) in enumerate(directory(data)) if data[at:at + 4] != b"\x89PNG"]
    bitmaps = [size for _, size in sorted(bitmaps, reverse=True)]
    images = pillow_entries(file)
    try:
        pb = G.Pixbuf.new_from_file(file)
    except Exception as e:  # GLib.Error
        verdict(name, "gdk-pixbuf", "not loaded: %s" % str(e).split(": ")[-1],
                [("only PNG entries", GDK_PNG)] if not bitmaps else [("not loaded", None)])
        return
    largest = max(images)
    im = pixbuf_image(pb)
    problems = []
    if im.size != largest:
        problems.append(("gave %s, the largest is %s" % (im.size, largest),
                         GDK_PNG if bitmaps and im.size == bitmaps[0] else None))
    if im.size in images:
        bad = differ(im, images[im.size])
        if bad:
            problems.append(("%d pixels differ from Pillow's" % bad, None))
    what = "one image, %s, its pixels" % ("x".join(map(str, im.size)))
    if hotspot is not None:
        got = (pb.get_option("x_hot"), pb.get_option("y_hot"))
        want = hotspot[im.size[0]] if im.size[0] in hotspot else None
        what += ", hotspot %s,%s" % got
        if want is None or got != tuple(str(v) for v in want):
            problems.append(("hotspot %s, want %s" % (got, want), None))
    verdict(name, "gdk-pixbuf", what, problems)


def check_gdk_ani(name, file, want_rates, size):
    G = gdk()
    if G is None:
        report(name, "gdk-pixbuf", None, "no GdkPixbuf for Python here")
        return
    from gi.repository import GLib
    try:
        anim = G.PixbufAnimation.new_from_file(file)
    except Exception as e:
        report(name, "gdk-pixbuf", False, "not loaded: %s" % e)
        return
    t = GLib.TimeVal()
    t.tv_sec, t.tv_usec = 1000, 0
    it = anim.get_iter(t)
    delays, sizes = [], set()
    for _ in range(len(want_rates)):
        d = it.get_delay_time()
        pb = it.get_pixbuf()
        sizes.add((pb.get_width(), pb.get_height()))
        delays.append(d)
        if d < 0:
            break
        t.tv_usec += d * 1000
        t.tv_sec += t.tv_usec // 1000000
        t.tv_usec %= 1000000
        it.advance(t)
    want = [r * 1000 // 60 for r in want_rates]
    ok = all(abs(a - b) <= 1 for a, b in zip(delays, want)) and len(delays) == len(want)
    ok = ok and sizes == {(size, size)}
    report(name, "gdk-pixbuf", ok, "steps' delays %s ms (want %s), frame sizes %s" % (
        delays, want, sorted(sizes)))


def check_xcursor_file(name, file, want):
    """want: list of (nominal, width, hotspot, delay) in order, or a set when unordered."""
    prefix = os.path.join(WORK, "xc-" + os.path.basename(file))
    r = run(os.path.join(TOOLS, "xcursor_read"), file, prefix)
    if r.returncode:
        report(name, "libXcursor", False, "XcursorFilenameLoadAllImages: not loaded")
        return []
    got = []
    for l in r.stdout.splitlines()[1:]:
        body = l.split(": ")[1].split()
        w, h = map(int, body[0].split("x"))
        hx, hy = map(int, body[4].split(","))
        got.append((int(body[2]), w, (hx, hy), int(body[6])))
    ok = sorted(got) == sorted(want)
    report(name, "libXcursor", ok, "%d images: nominal size, side, hotspot, delay%s" % (
        len(got), "" if ok else "; got %s, want %s" % (sorted(got), sorted(want))))
    return [(g, "%s-%d.argb" % (prefix, i)) for i, g in enumerate(got)]


# ---- the files ----------------------------------------------------------------

def ico_families():
    sizes = [16, 24, 32, 48, 256]
    own = {s: pattern(s) for s in (16, 24, 32, 48)}
    big = path("big.ico")
    pv("--convert", source(256), big, "--sizes", "256")
    for depth in (1, 4, 8, 24, 32):
        for png_from, storage in ((256, "bmp+png256"), (0, "bmp"), (16, "png")):
            name = "ico-%d-%s.ico" % (depth, storage)
            f = path(name)
            pv("--convert", *[source(s) for s in (16, 24, 32, 48)], big, f,
               "--depth", depth, "--png-from", png_from)
            yield name, f, sizes, own if depth >= 24 else None, depth == 32
    for s in (1, 20):
        for depth in (1, 4, 8, 24, 32):
            name = "ico-%dx%d-%d.ico" % (s, s, depth)
            f = path(name)
            pv("--convert", source(s), f, "--depth", depth)
            yield name, f, [s], {s: pattern(s)} if depth >= 24 else None, depth == 32
    name = "ico-256-bmp.ico"
    f = path(name)
    pv("--convert", big, f, "--png-from", 0)
    yield name, f, [256], None, True


def check_icons():
    for name, f, sizes, exact, alpha in ico_families():
        check_wine_icon(name, f, sizes)
        check_qt(name, f)
        check_pillow_icon(name, f, sizes, exact, alpha)
        check_magick_icon(name, f)
        check_gdk_icon(name, f)


def hotspots_for(sizes, pairs):
    return {s: p for s, p in zip(sizes, pairs)}


def check_cursors():
    sizes = [16, 24, 32, 48]
    pairs = [(3, 5), (11, 2), (0, 31), (47, 23)]
    for depth in (1, 4, 8, 24, 32):
        name = "cur-%d.cur" % depth
        f = path(name)
        pv("--convert", *[source(s, soft=False) for s in sizes], f, "--depth", depth,
           "--hotspot", ",".join("%d,%d" % p for p in pairs))
        hot = hotspots_for(sizes, pairs)
        check_wine_icon(name, f, sizes, hot)
        check_qt(name, f)
        check_pillow_icon(name, f, sizes, {s: pattern(s, soft=False) for s in sizes}
                          if depth >= 24 else None, depth == 32)
        check_magick_icon(name, f)
        check_gdk_icon(name, f, hot)
    name = "cur-256.cur"
    f = path(name)
    pv("--convert", source(256), f, "--sizes", "32,48,256", "--hotspot", "128,64")
    hot = {32: (16, 8), 48: (24, 12), 256: (128, 64)}
    check_wine_icon(name, f, [32, 48, 256], hot)
    check_qt(name, f)
    check_pillow_icon(name, f, [32, 48, 256], None, True)
    check_magick_icon(name, f)
    check_gdk_icon(name, f, hot)


def frame_cursors():
    """Three two-size cursors, each with its own hotspots, and their hotspots."""
    frames, spots = [], []
    for i in range(3):
        f = path("frame%d.cur" % i)
        pairs = [(2 + i, 3 + i), (5 + 2 * i, 7 + i)]
        pv("--convert", source(32, 60 * i), source(48, 60 * i), f, "--depth", 32,
           "--hotspot", ",".join("%d,%d" % p for p in pairs))
        frames.append(f)
        spots.append({32: pairs[0], 48: pairs[1]})
    return frames, spots


def riff_info(data):
    out, at = {}, 12
    while at + 8 <= len(data):
        cid, size = data[at:at + 4], struct.unpack_from("<I", data, at + 4)[0]
        body = data[at + 8:at + 8 + size]
        if cid == b"LIST" and body[:4] == b"INFO":
            p = 4
            while p + 8 <= len(body):
                sid, n = body[p:p + 4], struct.unpack_from("<I", body, p + 4)[0]
                out[sid.decode()] = body[p + 8:p + 8 + n].split(b"\0")[0].decode("latin-1")
                p += 8 + n + (n & 1)
        at += 8 + size + (size & 1)
    return out


def check_ani():
    frames, spots = frame_cursors()
    cases = [
        ("ani-equal.ani", ["--interval", "100"], [6, 6, 6], [0, 1, 2]),
        ("ani-rates.ani", ["--rates", "5,10,20"], [5, 10, 20], [0, 1, 2]),
        ("ani-sequence.ani", ["--rates", "5,10,20", "--sequence", "0,1,2,1,0"],
         [5, 10, 20, 10, 5], [0, 1, 2, 1, 0]),
        ("ani-info.ani", ["--interval", "50", "--title", "Walking", "--author", "Somebody"],
         [3, 3, 3], [0, 1, 2]),
    ]
    for name, opts, rates, seq in cases:
        f = path(name)
        pv("--ani", f, *opts, *frames)
        check_wine_ani(name, f, [32, 48], rates, seq, spots)
        frames_read, _ = magick_frames(f)
        if frames_read is None:
            frames_read, _ = magick_frames(f, "ani")
        report(name, "ImageMagick", None if frames_read is None else len(frames_read) >= 1,
               "identify does not read animated cursors (no ANI coder in this ImageMagick)"
               if frames_read is None else "%d frames" % len(frames_read))
        check_gdk_ani(name, f, rates, 48)
        if "--title" in opts:
            info = riff_info(open(f, "rb").read())
            ok = info.get("INAM") == "Walking" and info.get("IART") == "Somebody"
            report(name, "RIFF INFO", ok, "INAM %r, IART %r (Windows shows them in the "
                   "file's properties; Wine loads the file whole above)" % (
                       info.get("INAM"), info.get("IART")))
    return frames, spots


def over_black_rule(image):
    """A cursor image as the X11 export takes it (the program's alpha rule, decoded over black):
    alpha below 128 clear, the rest opaque in its colour over black."""
    out = Image.new("RGBA", image.size)
    for y in range(image.height):
        for x in range(image.width):
            r, g, b, a = image.getpixel((x, y))
            out.putpixel((x, y), (0, 0, 0, 0) if a < 128 else
                         tuple((c * a + 127) // 255 for c in (r, g, b)) + (255,))
    return out


def scaled_spot(h, own, size):
    # the first scaled pixel whose source is the hotspot pixel
    return min((h * size + own - 1) // own, size - 1)


def nearest(image, size):
    own = image.width
    out = Image.new("RGBA", (size, size))
    for y in range(size):
        for x in range(size):
            out.putpixel((x, y), image.getpixel((min(x * own // size, own - 1),
                                                 min(y * own // size, own - 1))))
    return out


def ms(rate):
    return (rate * 1000 + 30) // 60


def check_xcursors(frames, spots):
    """--xcursor takes the one image the editor opens (the first; 32 px here) and scales it to
    each size added."""
    own, added = 32, (24, 64)
    f = path("x-cur")
    pv("--xcursor", frames[0], f, "--sizes", ",".join(map(str, added)))
    hx, hy = spots[0][own]
    want = [(s, s, (scaled_spot(hx, own, s), scaled_spot(hy, own, s)), 0)
            for s in sorted((own,) + added)]
    got = check_xcursor_file("x-cur", f, want)
    shown = over_black_rule(pillow_entries(frames[0])[(own, own)])
    bad = []
    for (nominal, w, _, _), argb in got:
        d = differ(unpremultiplied_argb(argb, w, w), nearest(shown, w), 1)
        if d:
            bad.append(("%d px: %d pixels differ" % (w, d), None))
    verdict("x-cur", "libXcursor pixels", "each size as the source's %d px image, pixel for "
            "pixel (soft alpha flattened by the program's alpha rule, by design)" % own, bad)

    f = path("x-ani")
    ani = path("ani-sequence.ani")
    pv("--xcursor", ani, f, "--sizes", "48")
    seq, rates = [0, 1, 2, 1, 0], [5, 10, 20, 10, 5]
    want = [(s, s, tuple(scaled_spot(v, own, s) for v in spots[seq[i]][own]), ms(rates[i]))
            for s in (own, 48) for i in range(len(seq))]
    check_xcursor_file("x-ani", f, want)
    for name in ("x-cur", "x-ani"):
        _, err = magick_frames(path(name))
        report(name, "ImageMagick", None,
               "identify does not read X11 cursors: %s" % (err or "read as something else"))
        G = gdk()
        fmt = G.Pixbuf.get_file_info(path(name))[0] if G else None
        report(name, "gdk-pixbuf", None, "gdk-pixbuf has no X11 cursor loader%s" % (
            "" if fmt is None else " (took it for %s)" % fmt.get_name()))


def xcursor_images(file):
    r = run(os.path.join(TOOLS, "xcursor_read"), file, os.path.join(WORK, "xi"))
    out = []
    for l in r.stdout.splitlines()[1:]:
        body = l.split(": ")[1].split()
        hx, hy = map(int, body[4].split(","))
        out.append((int(body[2]), (hx, hy), int(body[6])))
    return out


def check_from_x11_and_pictures(frame_spots):
    """Windows files made from X11 cursors, an animated cursor of pictures, and thumbnails."""
    images = xcursor_images(path("x-cur"))
    f = path("from-x.cur")
    pv("--convert", path("x-cur"), f)
    hot = {n: spot for n, spot, _ in images}
    check_wine_icon("from-x.cur", f, sorted(hot), hot)
    check_pillow_icon("from-x.cur", f, sorted(hot), None, True)

    images = xcursor_images(path("x-ani"))
    f = path("from-x.ani")
    pv("--convert", path("x-ani"), f)
    steps = [(spot, delay) for n, spot, delay in images if n == 32]
    rates = [max(1, (d * 60 + 500) // 1000) for _, d in steps]
    spots = [{n: spot for n, spot, _ in images[i::len(steps)]} for i in range(len(steps))]
    check_wine_ani("from-x.ani", f, [32, 48], rates, list(range(len(steps))), spots)
    check_gdk_ani("from-x.ani", f, rates, 48)

    # an animated cursor converted: one frame a step, every size, the rates kept
    f = path("from-ani.ani")
    pv("--convert", path("ani-sequence.ani"), f)
    seq = [0, 1, 2, 1, 0]
    check_wine_ani("from-ani.ani", f, [32, 48], [5, 10, 20, 10, 5], list(range(len(seq))),
                   [frame_spots[i] for i in seq])
    check_gdk_ani("from-ani.ani", f, [5, 10, 20, 10, 5], 48)

    # an icon as an X11 cursor: its first image (16 px here), held at its centre
    f = path("x-ico")
    pv("--xcursor", path("ico-32-bmp+png256.ico"), f)
    check_xcursor_file("x-ico", f, [(16, 16, (8, 8), 0)])

    f = path("pictures.ani")
    pv("--ani", f, "--interval", "100", "--hotspot", "3,4", source(32), source(32, 60))
    check_wine_ani("pictures.ani", f, [32], [6, 6], [0, 1], [{32: (3, 4)}, {32: (3, 4)}])
    check_gdk_ani("pictures.ani", f, [6, 6], 32)

    G = gdk()
    for source_file, size in ((path("ani-rates.ani"), 128), (path("ico-32-bmp+png256.ico"), 64),
                              (path("x-cur"), 48), (path("cur-8.cur"), 16)):
        name = "thumb-%s-%d.png" % (os.path.basename(source_file).split(".")[0], size)
        f = path(name)
        pv("--thumbnail", source_file, f, size)
        im = Image.open(f)
        alpha = set(im.convert("RGBA").getchannel("A").getdata())
        report(name, "Pillow", im.size == (size, size) and im.mode == "RGBA" and 0 in alpha,
               "%s %s, clear pixels %s" % ("x".join(map(str, im.size)), im.mode,
                                           "transparent" if 0 in alpha else "missing"))
        if G:
            pb = G.Pixbuf.new_from_file(f)
            same = differ(pixbuf_image(pb), im.convert("RGBA"), 0) == 0
            report(name, "gdk-pixbuf", pb.get_has_alpha() and same and
                   (pb.get_width(), pb.get_height()) == (size, size),
                   "%dx%d, alpha %s, pixels as Pillow's" % (pb.get_width(), pb.get_height(),
                                                           pb.get_has_alpha()))


WINDOWS_ORDER = ["Arrow", "Help", "AppStarting", "Wait", "Crosshair", "IBeam", "NWPen", "No",
                 "SizeNS", "SizeWE", "SizeNWSE", "SizeNESW", "SizeAll", "UpArrow", "Hand", "Pin",
                 "Person"]


def check_theme(frames, spots):
    folder = path("theme-source")
    os.makedirs(folder, exist_ok=True)
    for role, f in (("arrow.cur", frames[0]), ("hand.cur", frames[1]), ("ibeam.cur", frames[2])):
        with open(f, "rb") as a, open(os.path.join(folder, role), "wb") as b:
            b.write(a.read())
    with open(path("ani-rates.ani"), "rb") as a, open(os.path.join(folder, "wait.ani"), "wb") as b:
        b.write(a.read())
    out = path("themes")
    pv("--theme", folder, out, "--name", "Checked", "--sizes", "24")
    theme = os.path.join(out, "Checked")
    cp = configparser.ConfigParser()
    ok = bool(cp.read(os.path.join(theme, "index.theme"))) and cp.has_section("Icon Theme")
    report("theme", "index.theme", ok, "parses, [Icon Theme] Name=%s" % (
        cp.get("Icon Theme", "Name", fallback="?")))
    env = dict(os.environ, XCURSOR_PATH=out)
    own = 32
    cases = [("left_ptr", [0], [0]), ("default", [0], [0]), ("hand2", [1], [0]),
             ("xterm", [2], [0]), ("watch", [0, 1, 2], [5, 10, 20]),
             ("wait", [0, 1, 2], [5, 10, 20])]
    for cname, shows, rates in cases:
        # 48 is not in the theme: libXcursor gives the nearest nominal size, 32
        for size, nominal in ((24, 24), (32, 32), (48, 32)):
            r = run(os.path.join(TOOLS, "xcursor_read"), cname, "Checked", size,
                    os.path.join(WORK, "th-%s-%d" % (cname, size)), env=env)
            got = []
            for l in (r.stdout.splitlines()[1:] if r.returncode == 0 else []):
                body = l.split(": ")[1].split()
                hx, hy = map(int, body[4].split(","))
                got.append((int(body[2]), int(body[0].split("x")[0]), (hx, hy), int(body[6])))
            want = [(nominal, nominal, tuple(scaled_spot(v, own, nominal) for v in spots[i][own]),
                     ms(rt) if len(shows) > 1 else 0) for i, rt in zip(shows, rates)]
            report("theme:%s@%d" % (cname, size), "libXcursor", got == want,
                   "XcursorLibraryLoadImages with XCURSOR_PATH: nominal size, side, hotspot, "
                   "delay %s" % ("as written" if got == want else "got %s, want %s" % (got, want)))
    return theme


def check_wincursors(theme, scheme="Checked Set", label="install.inf", with_files=True):
    # no blank in the folder: Wine's InstallHinfSection cuts the file's path at one
    out = path("wincursors-" + "".join(c for c in label if c.isalnum()))
    pv("--wincursors", theme, out, "--name", scheme, "--sizes", "32,48")
    raw = open(os.path.join(out, "install.inf"), "rb").read()
    text = raw.decode("utf-16") if raw[:2] == b"\xff\xfe" else raw.decode("latin-1")
    cp = configparser.ConfigParser(strict=False, interpolation=None, delimiters=("=",),
                                   allow_no_value=True)
    cp.optionxform = str
    problems = []
    try:
        cp.read_string(text)
    except configparser.Error as e:
        problems.append("does not parse: %s" % e)
    order = cp.sections()
    for s in ("Version", "DefaultInstall", "DestinationDirs", "Scheme.Reg", "Scheme.Cur",
              "Strings"):
        if s not in order:
            problems.append("no [%s]" % s)
    if order[:1] != ["Version"] or "$CHICAGO$" not in cp.get("Version", "signature",
                                                             fallback=""):
        problems.append("[Version] with the signature is not first")
    # every %KEY% the other sections use is in [Strings] (%10% is the Windows folder)
    keys = {k.lower() for k in cp["Strings"]} if "Strings" in cp else set()
    for key in set(re.findall(r"%([^%\s]+)%", text)):
        if not key.isdigit() and key.lower() not in keys:
            problems.append("%%%s%% not in [Strings]" % key)
    copies = list(cp["Scheme.Cur"].keys()) if "Scheme.Cur" in cp else []
    for c in copies:
        if not os.path.exists(os.path.join(out, c)):
            problems.append("%s named but not written" % c)
    written = sorted(n for n in os.listdir(out) if n != "install.inf")
    if sorted(copies) != written:
        problems.append("copies %s, written %s" % (sorted(copies), written))
    reg = next((l for l in text.splitlines() if l.startswith("HKCU")), "")
    places = reg.split("0x00020000,", 1)[-1].strip('"').split(",")
    if len(places) != len(WINDOWS_ORDER):
        problems.append("%d places in the scheme, Windows reads %d" % (len(places),
                                                                      len(WINDOWS_ORDER)))
    for role, place in zip(WINDOWS_ORDER, places):
        if place and os.path.splitext(place.rsplit("\\", 1)[-1])[0] != role:
            problems.append("place of %s holds %s" % (role, place))
    report(label, "parse", not problems, "sections %s, %d files named, all written, "
           "scheme places in Windows' order%s" % (
               " ".join(order), len(copies), "; " + "; ".join(problems) if problems else ""))
    folder = cp.get("Strings", "CUR_DIR", fallback="").strip('"')
    check_inf_under_wine(label, out, copies, scheme, folder)
    if not with_files:
        return
    for c in copies:
        f = os.path.join(out, c)
        if c.endswith(".cur"):
            hot = {w: directory(open(f, "rb").read())[i][2]
                   for i, (w, _, _, _) in enumerate(directory(open(f, "rb").read()))}
            check_wine_icon("win:" + c, f, [32, 48], hot)
        else:
            data = open(f, "rb").read()
            fr, rates = wc.ani_frames(data)
            spots_of = []
            for one in fr:
                d = directory(one)
                spots_of.append({w: d[i][2] for i, (w, _, _, _) in enumerate(d)})
            check_wine_ani("win:" + c, f, [32, 48], rates, list(range(len(fr))), spots_of)


def check_inf_under_wine(label, out, copies, scheme, folder):
    """Installs the set as Windows' setup functions do, and reads the scheme back."""
    inf = "Z:" + os.path.join(out, "install.inf").replace("/", "\\")
    run(WINE, "rundll32", "setupapi.dll,InstallHinfSection", "DefaultInstall", "132", inf)
    exported = os.path.join(WORK, "schemes.reg")
    if os.path.exists(exported):
        os.remove(exported)
    run(WINE, "reg", "export", "HKCU\\Control Panel\\Cursors\\Schemes",
        "Z:" + exported.replace("/", "\\"), "/y")
    value = None
    if os.path.exists(exported):
        text = open(exported, "rb").read().decode("utf-16").replace("\\\r\n  ", "")
        for line in text.splitlines():
            if line.startswith('"%s"=hex(2):' % scheme):
                raw = bytes(int(h, 16) for h in line.split(":", 1)[1].split(","))
                value = raw.decode("utf-16-le").rstrip("\0")
    places = value.split(",") if value is not None else []
    dest = os.path.join(os.environ["WINEPREFIX"], "drive_c", "windows", *folder.split("\\"))
    copied = sorted(os.listdir(dest)) if os.path.isdir(dest) else []
    named = sorted(p.rsplit("\\", 1)[-1] for p in places if p)
    ok = len(places) == len(WINDOWS_ORDER) and copied == sorted(copies) == named and all(
        p.lower().startswith("c:\\windows\\" + folder.lower() + "\\") for p in places if p)
    report(label, "Wine setupapi", ok,
           "InstallHinfSection DefaultInstall: scheme %r of %d places naming %d files, %d "
           "files copied to %%windir%%\\%s" % (scheme, len(places), len(named), len(copied),
                                               folder))


def check_png_bmp():
    ico = path("ico-32-bmp+png256.ico")
    f = path("out.png")
    pv("--convert", ico, f)
    want = pillow_entries(ico)[(256, 256)]
    im = Image.open(f)
    ok = im.size == (256, 256) and im.mode == "RGBA" and differ(im, want, 0) == 0
    report("out.png", "Pillow", ok, "%s %s, pixels of the largest image" % (
        "x".join(map(str, im.size)), im.mode))
    G = gdk()
    if G:
        pb = G.Pixbuf.new_from_file(f)
        got = pixbuf_image(pb)
        ok = pb.get_has_alpha() and got.size == (256, 256) and differ(got, want, 0) == 0
        report("out.png", "gdk-pixbuf", ok, "%dx%d, alpha %s, pixels of the largest image" % (
            pb.get_width(), pb.get_height(), pb.get_has_alpha()))
    else:
        report("out.png", "gdk-pixbuf", None, "no GdkPixbuf for Python here")
    src = pattern(32)
    f = path("out.bmp")
    pv("--convert", source(32), f)
    want = flattened(src)
    clear = Image.new("RGBA", src.size, (197, 197, 197, 255))
    want = Image.alpha_composite(clear, want)
    im = Image.open(f)
    ok = im.size == (32, 32) and im.mode == "RGB"
    bad = differ(im.convert("RGBA"), want, 1)
    report("out.bmp", "Pillow", ok and bad == 0, "%s %s, %d-bit, pixels as the source over the "
           "clear colour%s" % ("x".join(map(str, im.size)), im.mode,
                                struct.unpack_from("<H", open(f, "rb").read(), 28)[0],
                                "" if not bad else "; %d pixels differ" % bad))
    raw = subprocess.run([CONVERT, f, "-depth", "8", "rgba:-"], capture_output=True).stdout
    frames, err = magick_frames(f)
    ok = frames is not None and len(raw) == 32 * 32 * 4
    bad = differ(Image.frombytes("RGBA", (32, 32), raw), want, 1) if ok else -1
    report("out.bmp", "ImageMagick", ok and bad == 0, "%s, pixels%s" % (
        " ".join(frames[0]) if frames else err, "" if bad == 0 else "; %d differ" % bad))


def main():
    check_icons()
    check_cursors()
    frames, spots = check_ani()
    check_xcursors(frames, spots)
    check_from_x11_and_pictures(spots)
    theme = check_theme(frames, spots)
    check_wincursors(theme)
    # a name beyond ASCII makes the file UTF-16
    check_wincursors(theme, "Größe Zeiger", "install.inf (UTF-16)", False)
    check_png_bmp()
    summary()
    ours = sum(1 for r in results if r[2] == "FAIL" and not r[3])
    known = sum(1 for r in results if r[2] == "FAIL" and r[3])
    counts = {w: sum(1 for r in results if r[2] == w) for w in ("PASS", "FAIL", "SKIP")}
    print("%d passed, %d failed, %d skipped" % (counts["PASS"], counts["FAIL"], counts["SKIP"]))
    print("(%d of the failures known: a reader's gap or our format by design; %d new)" % (
        known, ours))
    return 1 if ours else 0


def kind_of(name):
    for prefix, kind in (("thumb-", "thumbnail .png"), ("theme", "X11 theme"), ("x-", "X11 cursor"),
                         ("from-ani.", "from .ani .ani"),
                         ("install.inf", "install.inf"), ("win:", "--wincursors file"),
                         ("from-x.", "from X11 " + name.rsplit(".", 1)[-1]),
                         ("out.", "." + name.rsplit(".", 1)[-1] + " target")):
        if name.startswith(prefix):
            return kind
    return "." + name.rsplit(".", 1)[-1]


def summary():
    """One line a kind of file and reader: how many files passed, failed (known), were skipped."""
    table = {}
    for name, reader, word, known in results:
        cell = table.setdefault((kind_of(name), reader), [0, 0, 0, 0])
        cell[{"PASS": 0, "FAIL": 1, "SKIP": 3}[word] + (1 if known else 0)] += 1
    print("\n%-18s %-18s %s" % ("kind", "reader", "pass / fail (new) / fail (known) / skip"))
    for (kind, reader), (p, f, k, sk) in sorted(table.items()):
        print("%-18s %-18s %d / %d / %d / %d" % (kind, reader, p, f, k, sk))
    print()


sys.exit(main())
EOF
