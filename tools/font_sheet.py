#!/usr/bin/env python3
"""Draw the program's 8 x 8 font as a 16 x 16 sheet of all 256 characters.

Usage: font_sheet.py OUTPUT.png [FONT_CPP]

The glyphs are read from src/platform/font.cpp (the hex bytes of the table), so
the sheet always shows what the program draws. Each pixel becomes a 4 x 4
square; a one-pixel grey grid separates the cells. Character n sits in row
n // 16, column n % 16.
"""

import pathlib
import re
import struct
import sys
import zlib

SCALE = 4
CELL = 8 * SCALE
GAP = 1
SIDE = 16 * CELL + 17 * GAP
WHITE, BLACK, GRID = 255, 0, 96

GLYPH = re.compile(r"\{\s*((?:0x[0-9A-Fa-f]{1,2}\s*,\s*){7}0x[0-9A-Fa-f]{1,2})\s*\}")


def read_glyphs(path):
    text = pathlib.Path(path).read_text(encoding="utf-8")
    glyphs = [[int(b, 16) for b in m.group(1).split(",")] for m in GLYPH.finditer(text)]
    if len(glyphs) != 256:
        raise ValueError(f"{path}: found {len(glyphs)} glyphs, expected 256")
    return glyphs


def render(glyphs):
    rows = [bytearray([GRID]) * SIDE for _ in range(SIDE)]
    for code, glyph in enumerate(glyphs):
        left = GAP + (code % 16) * (CELL + GAP)
        top = GAP + (code // 16) * (CELL + GAP)
        for y in range(CELL):
            bits = glyph[y // SCALE]
            row = rows[top + y]
            for x in range(CELL):
                lit = bits & (0x80 >> (x // SCALE))
                row[left + x] = WHITE if lit else BLACK
    return rows


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, rows):
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0)  # 8-bit grey
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(png_chunk(b"IHDR", header))
        out.write(png_chunk(b"IDAT", zlib.compress(raw, 9)))
        out.write(png_chunk(b"IEND", b""))


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        return 2
    default_source = pathlib.Path(__file__).resolve().parent.parent / "src/platform/font.cpp"
    source = argv[2] if len(argv) == 3 else default_source
    try:
        write_png(argv[1], render(read_glyphs(source)))
    except (OSError, ValueError) as error:
        print(f"font_sheet: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
