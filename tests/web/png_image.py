"""Reads the PNGs the program and the browser write: 1-bit or 8-bit grey, grey with alpha, RGB or
RGBA, any row filter."""

import struct
import zlib


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_grey_png(path):
    """Returns (width, height, grey) with grey a bytes object of each pixel's first channel (its
    grey, or its red), for 1-bit or 8-bit grey, grey with alpha, RGB or RGBA."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG" % path)
    position = 8
    idat = b""
    width = height = colour = None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        position += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            if not (depth == 8 and colour in (0, 2, 4, 6) or depth == 1 and colour == 0):
                raise ValueError("unexpected PNG format depth %d colour %d" % (depth, colour))
        elif kind == b"IDAT":
            idat += body
        elif kind == b"IEND":
            break
    channels = {0: 1, 2: 3, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(idat)
    stride = width * channels if depth == 8 else (width + 7) // 8
    previous = bytearray(stride)
    grey = bytearray(width * height)
    offset = 0
    for y in range(height):
        kind = raw[offset]
        row = bytearray(raw[offset + 1:offset + 1 + stride])
        offset += 1 + stride
        for i in range(stride):
            a = row[i - channels] if i >= channels else 0
            b = previous[i]
            c = previous[i - channels] if i >= channels else 0
            if kind == 1:
                row[i] = (row[i] + a) & 0xFF
            elif kind == 2:
                row[i] = (row[i] + b) & 0xFF
            elif kind == 3:
                row[i] = (row[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                row[i] = (row[i] + _paeth(a, b, c)) & 0xFF
        for x in range(width):
            if depth == 1:
                grey[y * width + x] = 255 * ((row[x // 8] >> (7 - x % 8)) & 1)
            else:
                grey[y * width + x] = row[x * channels]
        previous = row
    return width, height, bytes(grey)


def read_png(path):
    """Returns (width, height, lit) with lit a bytes object of 0/1, one per pixel (lit: bright)."""
    width, height, grey = read_grey_png(path)
    return width, height, bytes(1 if v > 127 else 0 for v in grey)
