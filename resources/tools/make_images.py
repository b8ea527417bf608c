#!/usr/bin/env python3
"""Makes the program icon's sizes (icon128_<size>.png) and draws the drop-down button image
(bitmap130.png).

The icon's source is resources/images/icon128.svg (icon128_16.svg for 16 pixels, whose keypad
has fewer keys so they stay apart); librsvg's rsvg-convert renders it, the rest is the standard
library:
    python3 resources/tools/make_images.py            writes the files in resources/
    python3 resources/tools/make_images.py --check    fails when they differ from what it makes
The same pixels are also written as resources/ProgramImages.cpp, the icon sizes of the window
and the button image as plain pixel rows that the program shows without decoding a file.
Rendering and encoding are deterministic, so a run over unchanged sources reproduces the
committed files byte for byte.
"""

import filecmp
import os
import struct
import subprocess
import sys
import tempfile
import zlib


def write_png(path, width, height, rows, alpha):
    """rows: list of rows, each a list of (r, g, b) or (r, g, b, a) tuples."""
    channels = 4 if alpha else 3
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for pixel in row:
            raw.extend(pixel[:channels])

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour_type = 6 if alpha else 2
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 9)))
        out.write(chunk(b"IEND", b""))


def lerp(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def read_png(data):
    """Pixel rows of an 8-bit RGBA PNG without interlace, as rsvg-convert writes them."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, header = 8, bytearray(), None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour_type, _, _, interlace = header
    if (depth, colour_type, interlace) != (8, 6, 0):
        raise ValueError(f"unexpected PNG format {depth}/{colour_type}/{interlace}")
    raw, stride, bpp = zlib.decompress(bytes(idat)), width * 4, 4
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            left = line[i - bpp] if i >= bpp else 0
            up, corner = previous[i], previous[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                predictor = left if pa <= pb and pa <= pc else up if pb <= pc else corner
                line[i] = (line[i] + predictor) & 0xFF
        rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        previous = line
    return rows


def draw_icon(svg, size):
    """The icon rendered from its SVG source by librsvg (Debian's librsvg2-bin)."""
    png = subprocess.run(["rsvg-convert", "--width", str(size), "--height", str(size), svg],
                         check=True, capture_output=True).stdout
    return read_png(png)


# The drop-down button: 15 x 18, a light-blue face shaded from lighter at the top to slightly
# darker at the bottom, a thin blue border, and a dark slate-blue chevron pointing down.
BUTTON_W, BUTTON_H = 15, 18
FACE_TOP = (222, 237, 252)
FACE_BOTTOM = (178, 205, 236)
BUTTON_BORDER = (150, 180, 210)
CHEVRON = (52, 68, 110)
CHEVRON_ROWS = [
    "...............",
    "...##.....##...",
    "....##...##....",
    ".....##.##.....",
    "......###......",
    ".......#.......",
]
CHEVRON_TOP = 6


def draw_button():
    rows = []
    for y in range(BUTTON_H):
        face = lerp(FACE_TOP, FACE_BOTTOM, y / (BUTTON_H - 1))
        row = []
        for x in range(BUTTON_W):
            colour = face
            if x == 0 or x == BUTTON_W - 1 or y == 0 or y == BUTTON_H - 1:
                colour = BUTTON_BORDER
            chevron_row = y - CHEVRON_TOP
            if 0 <= chevron_row < len(CHEVRON_ROWS) and CHEVRON_ROWS[chevron_row][x] == "#":
                colour = CHEVRON
            row.append(colour)
        rows.append(row)
    return rows


WINDOW_ICON_SIZES = (16, 32, 48)


def c_array(name, rows, channels):
    data = [value for row in rows for pixel in row for value in pixel[:channels]]
    lines = [f"constexpr unsigned char {name}[] = {{"]
    for start in range(0, len(data), 14):
        chunk = data[start:start + 14]
        lines.append("    " + " ".join(f"0x{value:02x}," for value in chunk))
    lines.append("};")
    return "\n".join(lines)


def write_program_images(path, icons, button):
    parts = [
        "// Generated by resources/tools/make_images.py from the same drawing as the PNG files in",
        "// resources/images; change the script and run it again rather than editing this file.",
        '#include "resources/ProgramImages.h"',
        "",
        "namespace {",
        "",
        "// clang-format off",
    ]
    for size in WINDOW_ICON_SIZES:
        parts.append(c_array(f"kIcon{size}", icons[size], 4))
    parts.append(c_array("kButton130", button, 3))
    parts += [
        "// clang-format on",
        "",
        "} // namespace",
        "",
        "RawImage ProgramIconImage(int size) {",
        "    switch (size) {",
    ]
    for size in WINDOW_ICON_SIZES:
        parts.append(f"    case {size}:")
        parts.append(f"        return {{{size}, {size}, 4, kIcon{size}}};")
    parts += [
        "    default:",
        "        return {0, 0, 4, nullptr};",
        "    }",
        "}",
        "",
        "RawImage ButtonBitmapImage() {",
        f"    return {{{BUTTON_W}, {BUTTON_H}, 3, kButton130}};",
        "}",
        "",
    ]
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(parts))


ICON_SIZES = (16, 32, 48, 256)


def icon_source(images, size):
    small = os.path.join(images, f"icon128_{size}.svg")
    return small if os.path.exists(small) else os.path.join(images, "icon128.svg")


def make_all(images, images_out, source_out):
    os.makedirs(images_out, exist_ok=True)
    icons = {size: draw_icon(icon_source(images, size), size) for size in ICON_SIZES}
    for size in ICON_SIZES:
        write_png(os.path.join(images_out, f"icon128_{size}.png"), size, size, icons[size], True)
    button = draw_button()
    write_png(os.path.join(images_out, "bitmap130.png"), BUTTON_W, BUTTON_H, button, False)
    write_program_images(source_out, icons, button)


def main():
    resources = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    images = os.path.join(resources, "images")
    source = os.path.join(resources, "ProgramImages.cpp")
    if sys.argv[1:] != ["--check"]:
        make_all(images, images, source)
        return 0
    with tempfile.TemporaryDirectory() as work:
        made = os.path.join(work, "ProgramImages.cpp")
        make_all(images, work, made)
        names = [f"icon128_{size}.png" for size in ICON_SIZES] + ["bitmap130.png"]
        stale = [name for name in names
                 if not filecmp.cmp(os.path.join(work, name), os.path.join(images, name), False)]
        if not filecmp.cmp(made, source, False):
            stale.append("ProgramImages.cpp")
    if stale:
        print("make_images.py: not made from the current sources, run it again: "
              + " ".join(stale), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
