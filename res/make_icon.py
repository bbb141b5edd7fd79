#!/usr/bin/env python3
"""Draws the launcher's icon, res/quorvane.ico: one 32x32 image of 256 colours.

A gold ring with a tail (a Q for Quorvane) on a deep blue disc, with soft
edges. Run it again after changing the drawing: python3 res/make_icon.py
"""

import math
import os
import struct

SIZE = 32


def shade(x, y):
    """The colour of pixel (x, y), top-left origin, as (r, g, b, alpha 0..1)."""
    cx = cy = (SIZE - 1) / 2
    dx, dy = x - cx, y - cy
    r = math.hypot(dx, dy)
    disc = max(0.0, min(1.0, 15.5 - r))
    if disc == 0:
        return (0, 0, 0, 0.0)
    # Background: blue, lighter towards the top left.
    t = (dx + dy) / 44 + 0.5
    bg = (int(20 + 30 * (1 - t)), int(40 + 50 * (1 - t)), int(110 + 80 * (1 - t)))
    # The ring of the Q and its tail.
    ring = max(0.0, 1.0 - abs(r - 8.5) / 2.2)
    tx, ty = dx - 5.5, dy - 5.5
    along = (tx + ty) / math.sqrt(2)
    across = (tx - ty) / math.sqrt(2)
    tail = max(0.0, 1.0 - abs(across) / 1.6) if -3.5 < along < 4.5 else 0.0
    ink = min(1.0, max(ring, tail))
    gold = (250, 200, 60)
    rgb = tuple(int(b * (1 - ink) + g * ink) for b, g in zip(bg, gold))
    return rgb + (disc,)


def palette_index(rgb, palette):
    """Nearest palette entry, adding the colour while there is room."""
    if rgb in palette:
        return palette.index(rgb)
    if len(palette) < 256:
        palette.append(rgb)
        return len(palette) - 1
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], rgb)))


def quantize(c):
    return tuple(min(255, (v // 16) * 16 + 8) for v in c)


def main():
    palette = [(0, 0, 0)]
    pixels, mask = [], []
    for y in range(SIZE):
        row, mrow = [], []
        for x in range(SIZE):
            r, g, b, a = shade(x, y)
            if a < 0.5:
                row.append(0)
                mrow.append(1)
            else:
                row.append(palette_index(quantize((r, g, b)), palette))
                mrow.append(0)
        pixels.append(row)
        mask.append(mrow)
    palette += [(0, 0, 0)] * (256 - len(palette))

    # Bitmap rows go bottom-up; the AND mask rows are padded to 4 bytes.
    xor = b''.join(bytes(row) for row in reversed(pixels))
    and_mask = b''
    for mrow in reversed(mask):
        bits = 0
        for bit in mrow:
            bits = (bits << 1) | bit
        and_mask += struct.pack('>I', bits)
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 8, 0,
                         len(xor) + len(and_mask), 0, 0, 256, 0)
    colours = b''.join(struct.pack('BBBB', b, g, r, 0) for r, g, b in palette)
    image = header + colours + xor + and_mask
    icon = struct.pack('<HHH', 0, 1, 1)
    icon += struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 8, len(image), 6 + 16)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'quorvane.ico')
    with open(path, 'wb') as f:
        f.write(icon + image)
    print('wrote', path, len(icon + image), 'bytes')


if __name__ == '__main__':
    main()
