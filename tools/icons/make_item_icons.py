#!/usr/bin/env python3
"""Draws the shop's item icons into content/ItemIcons/Icon_N.png.

One picture per item of content/ItemData: the shape of its slot (or, for a
super-power item, of its power) filled with its level's colour, a dark
outline so it stands on any backing, and white marks. Shapes are signed
distance fields sampled a few times per pixel, so edges are smooth at 64 px.
Standard library only: run `python3 tools/icons/make_item_icons.py`
(`--check` only compares with the committed pictures).
"""
import argparse
import colorsys
import json
import math
import struct
import sys
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ITEMS = ROOT / "content" / "ItemData"
OUT = ROOT / "content" / "ItemIcons"
SIZE = 128
SAMPLES = 3  # per pixel side
OUTLINE = 5.0  # dark rim, pixels
DARK = (18, 22, 34)
WHITE = (255, 255, 255)
LEVELS = 21  # the item levels 0 ("S") to 20


def item_color(level):
    """The level's colour, as team/RoleColors.cpp's ItemColor gives it."""
    if level <= 0:
        return (1.0, 0.80, 0.10)
    n = min(level, LEVELS - 1)
    t = (n - 1) / (LEVELS - 2)
    h, s, v = 0.33 + 0.67 * t, 0.70, 0.92
    k = h * 6.0

    def channel(m):
        x = math.fmod(m + k, 6.0)
        return v - v * s * min(max(min(x, 4.0 - x), 0.0), 1.0)

    return (channel(5.0), channel(3.0), channel(1.0))


# ---- signed distances (negative inside), in pixels of a 128 px picture ----

def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def capsule(ax, ay, bx, by, r):
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - r
    return d


def box(cx, cy, hw, hh, r=0.0):
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0.0), max(qy, 0.0)) + min(max(qx, qy), 0.0) - r
    return d


def polygon(points):
    def d(x, y):
        best = float("inf")
        inside = False
        n = len(points)
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            vx, vy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * vx + (y - ay) * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(x - ax - vx * t, y - ay - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / (by - ay):
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


BOLT = [(74, 8), (30, 70), (60, 70), (46, 120), (100, 50), (68, 50), (86, 8)]

# Each design: the body (level colour, dark rim) and white marks on it.
DESIGNS = {
    # Super powers, by superType.
    "toss": (union(circle(64, 78, 36), polygon([(64, 6), (96, 40), (32, 40)])),
             union(capsule(40, 74, 88, 74, 4), capsule(64, 50, 64, 102, 4))),
    "attack": (polygon(BOLT), capsule(70, 24, 52, 56, 4)),
    "bump": (polygon([(22, 34), (106, 34), (92, 104), (36, 104)]),
             union(capsule(40, 54, 88, 54, 5), capsule(46, 80, 82, 80, 5))),
    "block": (box(64, 66, 48, 46, 8),
              union(capsule(20, 50, 108, 50, 3), capsule(20, 82, 108, 82, 3), capsule(64, 22, 64, 50, 3),
                    capsule(42, 50, 42, 82, 3), capsule(86, 50, 86, 82, 3), capsule(64, 82, 64, 110, 3))),
    "serve": (union(circle(76, 64, 40), capsule(8, 40, 30, 40, 6), capsule(4, 64, 28, 64, 6), capsule(8, 88, 30, 88, 6)),
              union(capsule(76, 26, 76, 102, 4), capsule(44, 52, 106, 52, 3))),
    # Plain items, by slot.
    "spike_sleeve": (capsule(34, 100, 92, 24, 22), polygon([(70, 40), (52, 66), (64, 66), (56, 86), (78, 58), (66, 58)])),
    "guard_sleeve": (capsule(34, 100, 92, 24, 22),
                     cut(polygon([(50, 46), (78, 46), (78, 64), (64, 82), (50, 64)]),
                         polygon([(56, 52), (72, 52), (72, 62), (64, 72), (56, 62)]))),
    "knee_pads": (box(64, 66, 40, 50, 30), union(capsule(34, 56, 94, 56, 5), capsule(34, 78, 94, 78, 5))),
    "socks": (union(box(56, 48, 24, 40, 10), capsule(52, 96, 100, 96, 20)),
              union(capsule(38, 22, 74, 22, 4), capsule(38, 36, 74, 36, 4))),
    "shoes": (union(box(64, 82, 56, 20, 16), polygon([(14, 80), (28, 36), (70, 36), (84, 62), (116, 70), (116, 90), (14, 90)])),
              union(capsule(12, 98, 116, 98, 4), capsule(36, 50, 54, 60, 3), capsule(32, 62, 50, 70, 3))),
}
SUPER_DESIGNS = {1: "toss", 2: "attack", 3: "bump", 4: "block", 5: "serve"}
SLOT_DESIGNS = {1: "spike_sleeve", 2: "guard_sleeve", 3: "knee_pads", 4: "socks", 5: "shoes"}


def coverage(shape, grow=0.0):
    """Per pixel, how much of it lies where shape(x, y) <= grow: 0..255."""
    n = SAMPLES
    offsets = [(i + 0.5) / n for i in range(n)]
    out = bytearray(SIZE * SIZE)
    for py in range(SIZE):
        for px in range(SIZE):
            # Far from the edge the centre decides for the whole pixel.
            centre = shape(px + 0.5, py + 0.5) - grow
            if centre < -1.0 or centre > 1.0:
                out[py * SIZE + px] = 255 if centre < 0 else 0
                continue
            hits = sum(1 for oy in offsets for ox in offsets if shape(px + ox, py + oy) <= grow)
            out[py * SIZE + px] = hits * 255 // (n * n)
    return out


def masks(design):
    body, marks = DESIGNS[design]
    return coverage(body, OUTLINE), coverage(body), coverage(lambda x, y: max(marks(x, y), body(x, y)))


def compose(rim, fill, mark, color):
    rgb = tuple(int(round(c * 255)) for c in color)
    pixels = bytearray()
    for row in range(SIZE):
        pixels.append(0)  # no filter
        for i in range(row * SIZE, (row + 1) * SIZE):
            f, m = fill[i] / 255.0, mark[i] / 255.0
            # Dark rim under the fill, white marks over it.
            base = tuple(d + (c - d) * f for d, c in zip(DARK, rgb))
            top = tuple(b + (w - b) * m for b, w in zip(base, WHITE))
            pixels += bytes(int(round(v)) for v in top) + bytes([rim[i]])
    return png(pixels)


def png(raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")


def design_of(item):
    if item["Type"] == 0:
        return SUPER_DESIGNS.get(item["superType"], "attack")
    return SLOT_DESIGNS[item["Type"]]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with content/ItemIcons")
    args = parser.parse_args()
    items = [json.loads(p.read_text()) for p in ITEMS.glob("Item_*.json")]
    cache = {}
    wanted = {}
    for item in items:
        name = item["Icon_Image"].split("/", 1)
        if len(name) != 2 or name[0] != "ItemIcons":
            sys.exit(f"item {item['ID']}: icon {item['Icon_Image']} is not under ItemIcons/")
        design = design_of(item)
        if design not in cache:
            cache[design] = masks(design)
        wanted[name[1] + ".png"] = compose(*cache[design], item_color(item["Level"]))
    write_or_check(OUT, wanted, args.check, "item icons", Path(__file__).name)


def write_or_check(out, wanted, check, what, script):
    """Writes the PNGs `wanted` (file name -> bytes) into `out`, or with
    `check` only says, and exits 1, when a file there is missing, differs or
    is not wanted."""
    if check:
        stale = [n for n, data in wanted.items() if not (out / n).is_file() or (out / n).read_bytes() != data]
        extra = [p.name for p in out.glob("*.png") if p.name not in wanted] if out.is_dir() else []
        if stale or extra:
            sys.exit(f"{what} out of date: {sorted(stale + extra)[:8]}; run {script}")
        return
    out.mkdir(parents=True, exist_ok=True)
    for n, data in wanted.items():
        (out / n).write_bytes(data)
    print(f"wrote {len(wanted)} {what} to {out.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
