#!/usr/bin/env python3
"""Draws the game's desktop icon: the yellow and blue panelled ball over a
court-coloured rounded square, as a 256x256 PNG (no imaging library needed).

    tools/icon/make_icon.py [OUT.png]   (default packaging/quenza-volleyball.png)
"""
import math
import os
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 4  # per axis, for smooth edges

BACK = (23, 92, 168)       # court blue
BACK_EDGE = (14, 58, 110)
YELLOW = (250, 204, 32)
BLUE = (30, 84, 200)
WHITE = (246, 246, 240)
SEAM = (40, 40, 52)


def rounded_square(x, y, r):
    """Inside a square of the whole image with corners of radius r."""
    cx = min(max(x, r), SIZE - r)
    cy = min(max(y, r), SIZE - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ball_colour(x, y):
    """The ball's colour at (x, y), or None outside it."""
    cx, cy, radius = SIZE / 2, SIZE / 2, SIZE * 0.36
    dx, dy = (x - cx) / radius, (y - cy) / radius
    d2 = dx * dx + dy * dy
    if d2 > 1.0:
        return None
    if d2 > 0.93:
        return SEAM
    # Three curved panel bands, turned 120 degrees from each other.
    z = math.sqrt(1.0 - d2)
    panel = 0
    for k in range(3):
        a = k * 2.0 * math.pi / 3.0 + 0.35
        u = dx * math.cos(a) + dy * math.sin(a)
        v = -dx * math.sin(a) + dy * math.cos(a)
        bend = u + 0.35 * (v * v) - 0.15 * z
        if abs(bend) < 0.035:
            return SEAM
        if bend > 0:
            panel += 1 << k
    colour = (YELLOW, BLUE, WHITE)[panel % 3]
    # Light from the top left.
    light = 0.55 + 0.45 * max(0.0, (-dx * 0.45 - dy * 0.55 + z * 0.7))
    return tuple(min(255, int(c * light + 0.5)) for c in colour)


def pixel(px, py):
    acc = [0.0, 0.0, 0.0, 0.0]
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES
            y = py + (sy + 0.5) / SAMPLES
            if not rounded_square(x, y, SIZE * 0.18):
                continue
            colour = ball_colour(x, y)
            if colour is None:
                t = y / SIZE
                colour = tuple(int(b * (1 - t) + e * t) for b, e in zip(BACK, BACK_EDGE))
            for i in range(3):
                acc[i] += colour[i]
            acc[3] += 255
    n = SAMPLES * SAMPLES
    alpha = acc[3] / n
    if alpha == 0:
        return (0, 0, 0, 0)
    scale = 255.0 / acc[3]
    return tuple(int(acc[i] * scale + 0.5) for i in range(3)) + (int(alpha + 0.5),)


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(c for p in row for c in p) for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "packaging", "quenza-volleyball.png")
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    write_png(out, rows)
    print(out)


if __name__ == "__main__":
    main()
