#!/usr/bin/env python3
"""Draws the launcher's icons from one drawing, at each size on its own:

- res/quorvane.ico, the Windows icon: 16, 20, 24, 32 and 40 pixels as
  32-bit images with alpha, and 48, 64 and 256 stored as PNG, which Windows
  reads at any size since Vista and which takes a fifth of the room;
- res/icons/hicolor/<n>x<n>/apps/com.quorvane.Quorvane.png, the Linux
  desktop's icons, 16 to 256 pixels.

The drawing: a gold ring with a tail (a Q for Quorvane) on a deep blue disc.
Each pixel is the average of 8 by 8 samples of the drawing at that size, so
every size has its own sharp edges rather than a scaled bitmap's blur; at
the smallest sizes the ring is kept at least 1.6 pixels wide.

Run it again after changing the drawing: python3 res/make_icon.py
With --out FOLDER it writes the same files under FOLDER instead of res/.
The output depends on nothing but this script.
"""

import argparse
import math
import os
import struct
import zlib

ICO_SIZES = [16, 20, 24, 32, 40, 48, 64, 256]
# The smallest size stored as PNG: the small ones stay bitmaps, which every
# reader of icons takes.
PNG_FROM = 48
HICOLOR_SIZES = [16, 24, 32, 48, 64, 128, 256]
ICON_NAME = 'com.quorvane.Quorvane'
SAMPLES = 8


def coverage(x, y, size):
    """(disc, ink) at point (x, y) of an icon `size` pixels wide, each 0 or
    1: inside the disc, and on the gold Q."""
    unit = size / 32.0
    c = size / 2.0
    dx, dy = (x - c) / unit, (y - c) / unit    # in the 32-pixel drawing's units
    r = math.hypot(dx, dy)
    disc = r <= 15.5
    half_width = max(1.1, 0.8 / unit)          # ring: never thinner than 1.6 px
    ring = abs(r - 8.5) <= half_width
    tx, ty = dx - 5.5, dy - 5.5
    along = (tx + ty) / math.sqrt(2)
    across = (tx - ty) / math.sqrt(2)
    tail = -3.5 < along < 4.5 and abs(across) <= half_width * 1.1
    return disc, disc and (ring or tail)


def pixel(px, py, size):
    """The colour of pixel (px, py), top-left origin, as (r, g, b, a) bytes."""
    disc_hits = ink_hits = 0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            disc, ink = coverage(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES, size)
            disc_hits += disc
            ink_hits += ink
    if disc_hits == 0:
        return (0, 0, 0, 0)
    # Blue, lighter towards the top left.
    t = (px + py) / (2.0 * size)
    blue = (20 + 30 * (1 - t), 40 + 50 * (1 - t), 110 + 80 * (1 - t))
    gold = (250, 200, 60)
    ink = ink_hits / disc_hits
    rgb = tuple(int(round(b * (1 - ink) + g * ink)) for b, g in zip(blue, gold))
    return rgb + (int(round(255 * disc_hits / SAMPLES ** 2)),)


def draw(size):
    """Rows of (r, g, b, a) pixels, top to bottom."""
    return [[pixel(x, y, size) for x in range(size)] for y in range(size)]


def png(rows):
    """A PNG file of RGBA rows, with no time or other varying chunk."""
    size = len(rows)
    raw = b''.join(b'\0' + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        return (struct.pack('>I', len(data)) + kind + data +
                struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def dib(rows):
    """A 32-bit icon image: BITMAPINFOHEADER, BGRA rows bottom-up, and the
    AND mask (transparent where alpha is 0), rows padded to 4 bytes."""
    size = len(rows)
    pixels = b''.join(bytes((b, g, r, a)) for row in reversed(rows) for r, g, b, a in row)
    stride = ((size + 31) // 32) * 4
    mask = b''
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a == 0:
                bits[x // 8] |= 0x80 >> (x % 8)
        mask += bytes(bits)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask),
                         0, 0, 0, 0)
    return header + pixels + mask


def ico(images):
    """An .ico file of {size: image data}."""
    entries, data = b'', b''
    offset = 6 + 16 * len(images)
    for size, image in sorted(images.items()):
        side = 0 if size == 256 else size
        entries += struct.pack('<BBBBHHII', side, side, 0, 0, 1, 32, len(image), offset + len(data))
        data += image
    return struct.pack('<HHH', 0, 1, len(images)) + entries + data


def files():
    """{path under res/: bytes} of every icon file."""
    drawn = {size: draw(size) for size in sorted(set(ICO_SIZES) | set(HICOLOR_SIZES))}
    out = {'quorvane.ico': ico({size: png(drawn[size]) if size >= PNG_FROM else dib(drawn[size])
                                for size in ICO_SIZES})}
    for size in HICOLOR_SIZES:
        out['icons/hicolor/%dx%d/apps/%s.png' % (size, size, ICON_NAME)] = png(drawn[size])
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--out', default=os.path.dirname(os.path.abspath(__file__)))
    folder = parser.parse_args().out
    for name, data in files().items():
        path = os.path.join(folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'wb') as f:
            f.write(data)
        print('wrote', path, len(data), 'bytes')


if __name__ == '__main__':
    main()
