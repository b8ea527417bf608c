#!/usr/bin/env python3
"""Draws the menu image strip bitmap131.png: 17 images of 20 x 20 pixels side by side on the
background RGB(240, 238, 225), 24 bits per pixel.

Only the Python standard library is used, so the image can be rebuilt anywhere:
    python3 resources/tools/make_bitmap131.py resources/images/bitmap131.png

Each image is drawn from shapes in a 20 x 20 coordinate space, sampled 4 x 4 times per pixel and
averaged, which smooths the edges. The output is the same byte for byte on every run.
"""

import math
import struct
import sys
import zlib

SIZE = 20
SCALE = 4
COUNT = 17
BACKGROUND = (240, 238, 225)

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
DARK = (64, 64, 64)
GREY = (128, 128, 128)
SILVER = (192, 192, 192)
BLUE = (30, 90, 200)
DARK_BLUE = (20, 50, 130)
LIGHT_BLUE = (120, 170, 235)
GREEN = (40, 160, 40)
DARK_GREEN = (20, 100, 20)
RED = (210, 40, 30)
YELLOW = (250, 210, 70)
DARK_YELLOW = (200, 150, 30)
BROWN = (150, 100, 50)


class Canvas:
    """One image, sampled SCALE x SCALE times per pixel; shapes are painted in order."""

    def __init__(self):
        self.n = SIZE * SCALE
        self.samples = [BACKGROUND] * (self.n * self.n)

    def paint(self, inside, color, bounds=(0, 0, SIZE, SIZE)):
        x0, y0, x1, y1 = bounds
        for sy in range(max(0, int(y0 * SCALE) - 1), min(self.n, int(y1 * SCALE) + 2)):
            y = (sy + 0.5) / SCALE
            for sx in range(max(0, int(x0 * SCALE) - 1), min(self.n, int(x1 * SCALE) + 2)):
                if inside((sx + 0.5) / SCALE, y):
                    self.samples[sy * self.n + sx] = color

    def rect(self, x0, y0, x1, y1, color):
        self.paint(lambda x, y: x0 <= x < x1 and y0 <= y < y1, color, (x0, y0, x1, y1))

    def frame(self, x0, y0, x1, y1, color, width=1.0):
        self.paint(lambda x, y: x0 <= x < x1 and y0 <= y < y1 and not (
            x0 + width <= x < x1 - width and y0 + width <= y < y1 - width), color,
            (x0, y0, x1, y1))

    def circle(self, cx, cy, r, color):
        self.paint(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r, color,
                   (cx - r, cy - r, cx + r, cy + r))

    def ring(self, cx, cy, r, width, color):
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            return r - width / 2 <= d <= r + width / 2
        self.paint(inside, color, (cx - r - width, cy - r - width, cx + r + width, cy + r + width))

    def polygon(self, points, color):
        def inside(x, y):
            result = False
            j = len(points) - 1
            for i, (xi, yi) in enumerate(points):
                xj, yj = points[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    result = not result
                j = i
            return result
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.paint(inside, color, (min(xs), min(ys), max(xs), max(ys)))

    def line(self, x1, y1, x2, y2, width, color):
        dx, dy = x2 - x1, y2 - y1
        length2 = dx * dx + dy * dy or 1e-9

        def inside(x, y):
            t = max(0.0, min(1.0, ((x - x1) * dx + (y - y1) * dy) / length2))
            return math.hypot(x - (x1 + t * dx), y - (y1 + t * dy)) <= width / 2
        self.paint(inside, color, (min(x1, x2) - width, min(y1, y2) - width,
                                   max(x1, x2) + width, max(y1, y2) + width))

    def outline(self, points, width, color):
        for i, p in enumerate(points):
            q = points[(i + 1) % len(points)]
            self.line(p[0], p[1], q[0], q[1], width, color)

    def arc(self, cx, cy, r, width, start, end, color):
        """A stroke along the circle from angle start to end (degrees, counter-clockwise on
        screen, 0 pointing right)."""
        def inside(x, y):
            d = math.hypot(x - cx, y - cy)
            if not r - width / 2 <= d <= r + width / 2:
                return False
            angle = math.degrees(math.atan2(cy - y, x - cx)) % 360
            return (angle - start) % 360 <= (end - start) % 360
        self.paint(inside, color, (cx - r - width, cy - r - width, cx + r + width, cy + r + width))

    def pixels(self):
        """The image averaged down to SIZE x SIZE pixels, row by row."""
        rows = []
        area = SCALE * SCALE
        for py in range(SIZE):
            row = []
            for px in range(SIZE):
                total = [0, 0, 0]
                for sy in range(py * SCALE, (py + 1) * SCALE):
                    for sx in range(px * SCALE, (px + 1) * SCALE):
                        sample = self.samples[sy * self.n + sx]
                        for c in range(3):
                            total[c] += sample[c]
                row.append(tuple((v + area // 2) // area for v in total))
            rows.append(row)
        return rows


def folder(c):
    c.polygon([(1.5, 4), (7, 4), (8.5, 6), (16, 6), (16, 16), (1.5, 16)], DARK_YELLOW)
    c.outline([(1.5, 4), (7, 4), (8.5, 6), (16, 6), (16, 16), (1.5, 16)], 1, BROWN)
    front = [(4.5, 9), (19, 9), (16, 16.5), (1.5, 16.5)]
    c.polygon(front, YELLOW)
    c.outline(front, 1, BROWN)


def diskette(c):
    body = [(2, 2), (16, 2), (18, 4), (18, 18), (2, 18)]
    c.polygon(body, DARK_BLUE)
    c.outline(body, 1, BLACK)
    c.rect(5.5, 2.5, 14.5, 8, SILVER)
    c.rect(11, 3.5, 13, 7, DARK)
    c.rect(4.5, 11, 15.5, 17.5, WHITE)
    c.line(6, 13, 14, 13, 0.8, GREY)
    c.line(6, 15.5, 14, 15.5, 0.8, GREY)


def printer(c):
    c.rect(5, 1.5, 15, 9, WHITE)
    c.frame(5, 1.5, 15, 9, DARK, 0.8)
    c.line(6.5, 4, 13.5, 4, 0.8, GREY)
    c.line(6.5, 6, 13.5, 6, 0.8, GREY)
    c.rect(1.5, 8, 18.5, 15, SILVER)
    c.frame(1.5, 8, 18.5, 15, DARK, 1)
    c.circle(15.5, 10.5, 0.9, GREEN)
    c.rect(4, 13, 16, 18.5, WHITE)
    c.frame(4, 13, 16, 18.5, DARK, 0.8)


def page(c, x0, y0, x1, y1):
    c.rect(x0, y0, x1, y1, WHITE)
    c.frame(x0, y0, x1, y1, DARK, 0.9)
    y = math.floor(y0) + 3
    while y < y1 - 2:
        c.rect(x0 + 2, y, x1 - 2, y + 1, GREY)
        y += 2.5 if y1 - y0 > 12 else 2


def two_pages(c):
    page(c, 1.5, 1.5, 11.5, 13.5)
    page(c, 7.5, 6.5, 18.5, 18.5)


def clipboard(c):
    c.rect(3, 3, 17, 19, BROWN)
    c.frame(3, 3, 17, 19, (90, 60, 30), 1)
    page(c, 5, 6, 15, 17)
    c.rect(7, 1, 13, 5, SILVER)
    c.frame(7, 1, 13, 5, DARK, 1)


def bending_arrow(c, mirrored):
    """Rises on the right, bends over the top and points left; mirrored it points right."""
    def x(v):
        return SIZE - v if mirrored else v
    start, end = (90, 180) if mirrored else (0, 90)
    c.arc(x(11), 12, 5, 3, start, end, GREEN)
    c.line(x(16), 12, x(16), 17.5, 3, GREEN)
    c.line(x(11), 7, x(6.5), 7, 3, GREEN)
    c.polygon([(x(1.5), 7), (x(7.5), 2), (x(7.5), 12)], GREEN)
    c.outline([(x(1.5), 7), (x(7.5), 2), (x(7.5), 12)], 0.6, DARK_GREEN)


def undo_arrow(c):
    bending_arrow(c, False)


def redo_arrow(c):
    bending_arrow(c, True)


def question_mark(c):
    c.circle(10, 10, 9, BLUE)
    c.ring(10, 10, 8.6, 0.8, DARK_BLUE)
    c.arc(10, 7.5, 3, 2.2, 330, 180, WHITE)
    c.line(12.5, 9.2, 10, 11.2, 2.2, WHITE)
    c.line(10, 11, 10, 12.5, 2.2, WHITE)
    c.circle(10, 15.6, 1.3, WHITE)


def half_circle(c):
    c.circle(10, 10, 8.5, BLACK)
    c.paint(lambda x, y: x < 10 and (x - 10) ** 2 + (y - 10) ** 2 <= 7.5 ** 2, WHITE)


def diamond(c):
    points = [(10, 2.5), (17.5, 10), (10, 17.5), (2.5, 10)]
    c.outline(points, 1.2, BLACK)
    for px, py in points:
        c.rect(px - 1.8, py - 1.8, px + 1.8, py + 1.8, BLUE)
        c.frame(px - 1.8, py - 1.8, px + 1.8, py + 1.8, DARK_BLUE, 0.6)


def drop(c):
    c.circle(10, 12.5, 5.5, BLUE)
    c.polygon([(10, 1.5), (15.2, 10.8), (4.8, 10.8)], BLUE)
    c.circle(8, 13, 1.4, LIGHT_BLUE)


def triangle(c):
    points = [(10, 2), (18.5, 17.5), (1.5, 17.5)]
    c.polygon(points, BLUE)
    c.outline(points, 1, DARK_BLUE)


def picture_with_pen(c):
    c.rect(1.5, 3, 15.5, 15, LIGHT_BLUE)
    c.polygon([(1.5, 15), (1.5, 11), (6, 8), (10, 11.5), (15.5, 9), (15.5, 15)], GREEN)
    c.circle(11.5, 6, 1.6, YELLOW)
    c.frame(1.5, 3, 15.5, 15, BROWN, 1.2)
    c.line(18.5, 7, 10.5, 15.5, 2.6, RED)
    c.line(18.5, 7, 17, 8.6, 2.6, DARK)
    c.polygon([(9.6, 14.2), (11.8, 16.6), (8.5, 18)], (230, 200, 150))
    c.circle(8.8, 17.6, 0.6, BLACK)


def arrow_back(c):
    c.arc(10, 9, 5.5, 2.6, 270, 90, BLUE)
    c.line(5, 3.5, 10, 3.5, 2.6, BLUE)
    c.line(10, 14.5, 14, 14.5, 2.6, BLUE)
    c.polygon([(1, 3.5), (6, -0.5), (6, 7.5)], BLUE)


def bar_chart(c):
    c.rect(4, 8, 7, 17, RED)
    c.rect(9, 4, 12, 17, GREEN)
    c.rect(14, 10, 17, 17, BLUE)
    c.rect(1, 2, 2, 18, BLACK)
    c.rect(1, 17, 19, 18, BLACK)


def magnifier(c, plus):
    c.line(12.5, 12.5, 18, 18, 3, BROWN)
    c.circle(8, 8, 6, WHITE)
    c.ring(8, 8, 6, 1.6, DARK)
    c.line(5, 8, 11, 8, 1.6, BLUE)
    if plus:
        c.line(8, 5, 8, 11, 1.6, BLUE)


DRAWINGS = [
    folder, diskette, printer, two_pages, clipboard, undo_arrow, redo_arrow, question_mark,
    half_circle, diamond, drop, triangle, picture_with_pen, arrow_back, bar_chart,
    lambda c: magnifier(c, False), lambda c: magnifier(c, True),
]


def write_png(path, width, height, rows):
    raw = b"".join(b"\x00" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as out:
        out.write(png)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_bitmap131.py OUTPUT.png")
    assert len(DRAWINGS) == COUNT
    strip = [[] for _ in range(SIZE)]
    for draw in DRAWINGS:
        canvas = Canvas()
        draw(canvas)
        for y, row in enumerate(canvas.pixels()):
            strip[y].extend(row)
    write_png(sys.argv[1], SIZE * COUNT, SIZE, strip)


if __name__ == "__main__":
    main()
