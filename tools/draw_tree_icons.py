#!/usr/bin/env python3
"""Draws the object-tree icon strip resources/images/tree.bmp.

28 cells of 16x16 pixels side by side (448 x 17, 24-bit). The extra bottom
row is filled with the key colour, which the tree model turns transparent.
With --scale S (1.25, 1.5 or 2) it draws the same strip for screens of S
device pixels per point, as tree@Sx.bmp (at 2: 896 x 34, cells of 32 x 32):
the shapes are drawn again on the finer grid, so circles and slanted lines
come out smoother instead of as enlarged pixels. At a fractional scale a
point covers one or two pixels, so edges stay crisp.
Usage: tools/draw_tree_icons.py [--scale S] [output path]
"""
import math
import struct
import sys

args = sys.argv[1:]
S = 1
if args[:1] == ["--scale"]:
    S = float(args[1])
    args = args[2:]

CELL, CELLS = 16, 28
KEY = (255, 0, 255)


def span(v):
    """The output pixels of the point from v to v + 1 along one axis."""
    return range(math.floor(v * S + 0.5), math.floor((v + 1) * S + 0.5))


FINE = round(CELL * S)  # a cell's width in output pixels
# The cells, and below them one point of key colour.
W, H = FINE * CELLS, span(CELL).stop

pixels = [[KEY for _ in range(W)] for _ in range(H)]


def fine(cell, fx, fy, colour):
    """One pixel of the output, in the cell's own output coordinates."""
    if 0 <= fx < FINE and 0 <= fy < FINE:
        pixels[fy][cell * FINE + fx] = colour


def px(cell, x, y, colour):
    """One point of the 16 x 16 drawing."""
    if 0 <= x < CELL and 0 <= y < CELL:
        for fy in span(y):
            for fx in span(x):
                fine(cell, fx, fy, colour)


def rect(cell, x0, y0, x1, y1, colour, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            edge = x in (x0, x1) or y in (y0, y1)
            if edge:
                px(cell, x, y, colour)
            elif fill is not None:
                px(cell, x, y, fill)


def line(cell, x0, y0, x1, y1, colour):
    # Stepped on the output grid: a slanted line is a line of point-sized
    # squares placed S times as often as points.
    steps = math.ceil(max(abs(x1 - x0), abs(y1 - y0), 1) * S)
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        y = y0 + (y1 - y0) * i / steps
        for fy in span(y):
            for fx in span(x):
                fine(cell, fx, fy, colour)


def disc(cell, cx, cy, r, colour):
    # Each output pixel is tested at its centre, in points.
    for fy in range(FINE):
        for fx in range(FINE):
            x = (fx + 0.5) / S - 0.5
            y = (fy + 0.5) / S - 0.5
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                fine(cell, fx, fy, colour)


DARK = (40, 40, 40)
WHITE = (255, 255, 255)
GREY = (150, 150, 150)

COLOURS = {
    "table": (40, 90, 200),
    "view": (30, 150, 70),
    "synonym": (130, 60, 170),
    "user": (230, 130, 30),
    "sequence": (0, 140, 140),
    "procedure": (190, 40, 40),
    "function": (20, 120, 160),
    "trigger": (220, 170, 0),
    "package": (150, 100, 50),
    "exception": (210, 30, 30),
    "java": (120, 70, 30),
}


def folder(cell, accent):
    """Type and schema nodes: a folder with the kind's colour on its tab."""
    rect(cell, 1, 3, 6, 5, (180, 140, 40), accent)
    rect(cell, 1, 5, 14, 13, (180, 140, 40), (250, 210, 90))
    rect(cell, 9, 8, 13, 12, DARK, accent)


def page(cell):
    rect(cell, 3, 1, 12, 14, DARK, WHITE)
    for y in (4, 7, 10):
        line(cell, 5, y, 10, y, GREY)


def database(cell):
    blue, light = (30, 70, 160), (120, 170, 240)
    rect(cell, 2, 3, 13, 13, blue, light)
    for x in range(3, 13):
        px(cell, x, 2, blue)
        px(cell, x, 14, blue)
    line(cell, 3, 6, 12, 6, blue)
    line(cell, 3, 9, 12, 9, blue)


def grid(cell, header):
    rect(cell, 1, 2, 14, 13, DARK, WHITE)
    for x in range(2, 14):
        for y in (3, 4):
            px(cell, x, y, header)
    line(cell, 2, 8, 13, 8, GREY)
    line(cell, 2, 11, 13, 11, GREY)
    line(cell, 6, 5, 6, 12, GREY)
    line(cell, 10, 5, 10, 12, GREY)


def view(cell):
    grid(cell, COLOURS["view"])
    disc(cell, 5, 10, 2, COLOURS["view"])
    disc(cell, 10, 10, 2, COLOURS["view"])
    line(cell, 7, 10, 8, 10, DARK)


def synonym(cell):
    c = COLOURS["synonym"]
    rect(cell, 1, 2, 8, 8, c, WHITE)
    rect(cell, 7, 7, 14, 13, c, WHITE)
    line(cell, 3, 11, 5, 13, c)
    line(cell, 3, 11, 3, 13, c)
    line(cell, 3, 11, 5, 11, c)


def user(cell):
    c = COLOURS["user"]
    disc(cell, 7.5, 4.5, 3, c)
    for y in range(9, 15):
        half = min(6, 2 + (y - 9))
        line(cell, int(7.5 - half), y, int(7.5 + half), y, c)


def sequence(cell):
    c = COLOURS["sequence"]
    for i, h in enumerate((4, 7, 10)):
        rect(cell, 1 + i * 5, 14 - h, 4 + i * 5, 14, DARK, c)


def procedure(cell):
    c = COLOURS["procedure"]
    rect(cell, 2, 1, 13, 14, DARK, WHITE)
    line(cell, 4, 4, 11, 4, c)
    line(cell, 6, 7, 11, 7, c)
    line(cell, 6, 10, 11, 10, c)
    line(cell, 4, 12, 9, 12, c)


def function(cell):
    c = COLOURS["function"]
    line(cell, 9, 2, 11, 2, c)
    line(cell, 8, 3, 6, 13, c)
    line(cell, 5, 13, 4, 13, c)
    line(cell, 5, 6, 10, 6, c)
    line(cell, 10, 9, 13, 12, DARK)
    line(cell, 13, 9, 10, 12, DARK)


def trigger(cell):
    """A lightning bolt."""
    c = COLOURS["trigger"]
    for y in range(1, 8):
        line(cell, 11 - y, y, 13 - y, y, c)
    line(cell, 3, 8, 12, 8, c)
    for y in range(9, 15):
        line(cell, 11 - (y - 8), y, 13 - (y - 8), y, c)
    line(cell, 3, 8, 12, 8, (160, 110, 0))


def package(cell):
    c = COLOURS["package"]
    rect(cell, 1, 4, 14, 14, DARK, c)
    rect(cell, 1, 2, 14, 5, DARK, (190, 140, 80))
    line(cell, 7, 2, 7, 14, (240, 220, 160))
    line(cell, 8, 2, 8, 14, (240, 220, 160))


def exception(cell):
    c = COLOURS["exception"]
    for y in range(2, 15):
        half = (y - 2) // 2 + 1
        line(cell, 8 - half, y, 7 + half, y, c)
    line(cell, 7, 5, 7, 10, WHITE)
    line(cell, 8, 5, 8, 10, WHITE)
    px(cell, 7, 12, WHITE)
    px(cell, 8, 12, WHITE)


def java(cell):
    c = COLOURS["java"]
    rect(cell, 3, 6, 10, 13, DARK, c)
    rect(cell, 10, 8, 13, 11, DARK)
    line(cell, 2, 14, 11, 14, DARK)
    line(cell, 5, 1, 6, 4, GREY)
    line(cell, 8, 1, 9, 4, GREY)


page(0)
database(1)
folder(2, GREY)
folder(3, COLOURS["table"])
grid(4, COLOURS["table"])
folder(5, GREY)
page(6)
folder(7, DARK)
folder(8, WHITE)
folder(9, COLOURS["package"])
package(10)
procedure(11)
folder(12, COLOURS["procedure"])
folder(13, COLOURS["function"])
function(14)
folder(15, COLOURS["view"])
view(16)
folder(17, COLOURS["trigger"])
trigger(18)
user(19)
folder(20, COLOURS["user"])
sequence(21)
folder(22, COLOURS["sequence"])
folder(23, COLOURS["synonym"])
synonym(24)
exception(25)
folder(26, COLOURS["exception"])
java(27)


def write_bmp(path):
    row_bytes = (W * 3 + 3) & ~3
    image = bytearray()
    for y in range(H - 1, -1, -1):
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += b"\0" * (row_bytes - len(row))
        image += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(image), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 24, 0, len(image), 2835, 2835, 0, 0)
    with open(path, "wb") as out:
        out.write(header + info + image)


write_bmp(args[0] if args else "resources/images/tree.bmp" if S == 1 else "resources/images/tree@%gx.bmp" % S)
