#!/usr/bin/env python3
"""Draws the program icon (icon128_<size>.png) and the drop-down button image (bitmap130.png).

Standard library only, so the images can be regenerated anywhere:
    python3 resources/tools/make_images.py [output-directory]
The PNG files go to resources/images beside this script unless a directory is given. The same
pixels are also written as resources/ProgramImages.cpp, the icon sizes of the window and the
button image as plain pixel rows that the program shows without decoding a file. The drawing
is deterministic, so a run over unchanged code reproduces the committed files byte for byte.
"""

import os
import struct
import sys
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


def inside_rounded_rect(x, y, left, top, right, bottom, radius):
    if x < left or x > right or y < top or y > bottom:
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def lerp(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


# The icon: a slate-blue pocket calculator with a pale display and a keypad whose right-hand
# column of operator keys is orange. Shapes are in unit coordinates, drawn back to front.
BODY = (0.14, 0.04, 0.86, 0.96, 0.10)
BODY_EDGE = (28, 44, 66)
BODY_TOP = (84, 120, 160)
BODY_BOTTOM = (44, 70, 104)
DISPLAY = (0.23, 0.12, 0.77, 0.34, 0.04)
DISPLAY_COLOUR = (222, 242, 232)
DIGITS = (0.50, 0.19, 0.71, 0.27, 0.01)
DIGITS_COLOUR = (40, 64, 60)
KEY_LIGHT = (236, 240, 246)
KEY_OPERATOR = (242, 150, 52)


def keypad(simple):
    columns, rows = (3, 3) if simple else (4, 4)
    left, top, right, bottom = 0.23, 0.42, 0.77, 0.88
    gap = 0.06 if simple else 0.04
    width = (right - left - gap * (columns - 1)) / columns
    height = (bottom - top - gap * (rows - 1)) / rows
    keys = []
    for row in range(rows):
        for column in range(columns):
            x = left + column * (width + gap)
            y = top + row * (height + gap)
            colour = KEY_OPERATOR if column == columns - 1 else KEY_LIGHT
            keys.append(((x, y, x + width, y + height, min(width, height) * 0.22), colour))
    return keys


def icon_colour(x, y, keys):
    """Colour and coverage at a unit point; None outside the body."""
    if not inside_rounded_rect(x, y, *BODY):
        return None
    left, top, right, bottom, radius = BODY
    edge = 0.035
    if not inside_rounded_rect(x, y, left + edge, top + edge, right - edge, bottom - edge,
                               radius - edge):
        return BODY_EDGE
    for rect, colour in keys:
        if inside_rounded_rect(x, y, *rect):
            return colour
    if inside_rounded_rect(x, y, *DIGITS):
        return DIGITS_COLOUR
    if inside_rounded_rect(x, y, *DISPLAY):
        return DISPLAY_COLOUR
    return lerp(BODY_TOP, BODY_BOTTOM, (y - top) / (bottom - top))


def draw_icon(size):
    # Small sizes get a 3 x 3 keypad so the keys stay apart.
    keys = keypad(simple=size < 32)
    samples = 4 if size >= 128 else 8
    rows = []
    for py in range(size):
        row = []
        for px in range(size):
            total = [0, 0, 0]
            covered = 0
            for sy in range(samples):
                for sx in range(samples):
                    x = (px + (sx + 0.5) / samples) / size
                    y = (py + (sy + 0.5) / samples) / size
                    colour = icon_colour(x, y, keys)
                    if colour is not None:
                        covered += 1
                        for i in range(3):
                            total[i] += colour[i]
            if covered == 0:
                row.append((0, 0, 0, 0))
            else:
                alpha = round(255 * covered / (samples * samples))
                row.append(tuple(round(c / covered) for c in total) + (alpha,))
        rows.append(row)
    return rows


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


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "images")
    os.makedirs(out_dir, exist_ok=True)
    icons = {}
    for size in (16, 32, 48, 256):
        icons[size] = draw_icon(size)
        write_png(os.path.join(out_dir, f"icon128_{size}.png"), size, size, icons[size], True)
    button = draw_button()
    write_png(os.path.join(out_dir, "bitmap130.png"), BUTTON_W, BUTTON_H, button, False)
    write_program_images(os.path.join(here, "..", "ProgramImages.cpp"), icons, button)


if __name__ == "__main__":
    main()
