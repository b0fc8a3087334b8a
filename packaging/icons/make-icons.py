#!/usr/bin/env python3
"""Draws the application icon from one set of shapes, at every size we ship.

Writes app/MainIcon.xpm (the images built into the program: 32x32 in 16 colours
at most, and the same at 64x64 for screens of twice the density), and
packaging/icons/ 32x32 and 48x48 PNGs, a scalable SVG, and the Windows icon
dichotomie.ico (16, 32, 48 and 256 pixels).
Run it again after changing a shape; its outputs are committed.
"""
import os
import struct
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ICON_ID = "org.dichotomie.dichotomie"

# Colours of the design (RGB); None is transparent.
COLOURS = {
    "border": (31, 59, 115),
    "tile": (244, 246, 250),
    "bar": (74, 120, 194),
    "found": (240, 140, 0),
    "marker": (192, 57, 43),
}

# Shapes on a 32-unit square, painted in order: (kind, colour, geometry).
BARS = [(5, 21), (9, 18), (13, 15), (17, 15), (21, 10), (25, 6)]  # (left, top); bottom 27
SHAPES = [("rrect", "border", (1, 1, 31, 31, 5)),
          ("rrect", "tile", (2, 2, 30, 30, 4))]
for i, (left, top) in enumerate(BARS):
    SHAPES.append(("rect", "found" if i in (2, 3) else "bar", (left, top, left + 3, 27)))
SHAPES.append(("rect", "border", (4, 27, 28, 28.5)))  # the axis
SHAPES.append(("tri", "marker", ((12.5, 5), (20.5, 5), (16.5, 11))))


def inside(kind, geometry, x, y):
    if kind == "rect":
        x0, y0, x1, y1 = geometry
        return x0 <= x < x1 and y0 <= y < y1
    if kind == "rrect":
        x0, y0, x1, y1, r = geometry
        if not (x0 <= x < x1 and y0 <= y < y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    (ax, ay), (bx, by), (cx, cy) = geometry
    def side(px, py, qx, qy):
        return (qx - px) * (y - py) - (qy - py) * (x - px)
    s1, s2, s3 = side(ax, ay, bx, by), side(bx, by, cx, cy), side(cx, cy, ax, ay)
    return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)


def raster(size):
    """One colour name (or None) per pixel, sampled at pixel centres."""
    scale = 32 / size
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            x, y = (px + 0.5) * scale, (py + 0.5) * scale
            colour = None
            for kind, name, geometry in SHAPES:
                if inside(kind, geometry, x, y):
                    colour = name
            row.append(colour)
        rows.append(row)
    return rows


def write_png(path, pixels):
    with open(path, "wb") as f:
        f.write(png_bytes(pixels))


def png_bytes(pixels):
    size = len(pixels)
    raw = b"".join(
        b"\0" + b"".join(bytes(COLOURS[c]) + b"\xff" if c else b"\0\0\0\0" for c in row) for row in pixels)
    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def dib_bytes(pixels):
    """A 32-bit image as an icon directory stores it: a BITMAPINFOHEADER of twice
    the height, the rows bottom up in BGRA, then the 1-bit AND mask."""
    size = len(pixels)
    header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
    colour = b"".join(b"".join(bytes(reversed(COLOURS[c])) + b"\xff" if c else b"\0\0\0\0" for c in row)
                      for row in reversed(pixels))
    stride = (size + 31) // 32 * 4
    mask = b""
    for row in reversed(pixels):
        bits = bytearray(stride)
        for x, c in enumerate(row):
            if c is None:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    return header + colour + mask


def write_ico(path, sizes):
    """Windows' icon file: 32-bit images for the small sizes, PNG for 256."""
    images = [(size, png_bytes(raster(size)) if size >= 256 else dib_bytes(raster(size))) for size in sizes]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        out += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(path, "wb") as f:
        f.write(out + b"".join(data for _, data in images))


def xpm(name, pixels):
    keys = {None: " ", **{name: "abcdefghijklmnop"[i] for i, name in enumerate(COLOURS)}}
    assert len(keys) <= 16
    lines = [f"static const char* const {name}[] = {{",
             f'"{len(pixels)} {len(pixels)} {len(keys)} 1",']
    for name, key in keys.items():
        value = "None" if name is None else "#%02X%02X%02X" % COLOURS[name]
        lines.append(f'"{key} c {value}",')
    lines += ['"' + "".join(keys[c] for c in row) + '",' for row in pixels]
    lines[-1] = lines[-1].rstrip(",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def write_xpm(path, images):
    with open(path, "w") as f:
        f.write("/* XPM */\n/* Drawn by packaging/icons/make-icons.py. */\n")
        f.write("\n".join(xpm(name, pixels) for name, pixels in images))


def write_svg(path):
    def fill(name):
        return "#%02x%02x%02x" % COLOURS[name]
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">']
    for kind, name, g in SHAPES:
        if kind == "rect":
            out.append(f'  <rect x="{g[0]}" y="{g[1]}" width="{g[2] - g[0]}" height="{g[3] - g[1]}" fill="{fill(name)}"/>')
        elif kind == "rrect":
            out.append(f'  <rect x="{g[0]}" y="{g[1]}" width="{g[2] - g[0]}" height="{g[3] - g[1]}" '
                       f'rx="{g[4]}" fill="{fill(name)}"/>')
        else:
            points = " ".join(f"{x},{y}" for x, y in g)
            out.append(f'  <polygon points="{points}" fill="{fill(name)}"/>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    icons = os.path.join(ROOT, "packaging", "icons")
    write_xpm(os.path.join(ROOT, "app", "MainIcon.xpm"), [("MainIconXpm", raster(32)), ("MainIcon2xXpm", raster(64))])
    for size in (32, 48):
        write_png(os.path.join(icons, f"{ICON_ID}-{size}.png"), raster(size))
    write_svg(os.path.join(icons, f"{ICON_ID}.svg"))
    write_ico(os.path.join(icons, "dichotomie.ico"), (16, 32, 48, 256))
