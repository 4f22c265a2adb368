#!/usr/bin/env python3
"""Draws the player's texture layouts for artists: the UV edges of the skin
and jersey meshes over the regions the game composes, one PNG each, at twice
the texture's size (the picture's top row is the texture's top row).

    python3 tools/models/uv_layout.py [output folder]   (default docs/)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from glb import read_accessor, read_glb  # noqa: E402
from preview import write_png  # noqa: E402

SCALE = 2
# Regions in composition pixels (x, y up from the bottom, width, height).
SKIN_REGIONS = [
    (104, 128, 48, 64, (255, 214, 170)),   # face
    (75, 3, 106, 60, (255, 190, 90)),      # sleeve 1, left arm
    (75, 66, 106, 60, (150, 220, 140)),    # sleeve 2, right arm
    (3, 0, 70, 60, (235, 235, 235)),       # socks
    (3, 66, 70, 40, (150, 150, 150)),      # knee pads
    (0, 156, 100, 60, (140, 170, 240)),    # shoes
]
JERSEY_REGIONS = [
    (18, 40, 114, 120, (240, 120, 120)),   # shirt front
    (142, 40, 114, 120, (200, 90, 90)),    # shirt back
    (18, 4, 114, 36, (110, 120, 200)),     # shorts front
    (142, 4, 114, 36, (80, 90, 170)),      # shorts back
    (0, 170, 128, 30, (110, 120, 200)),    # shorts legs
    (128, 170, 128, 30, (240, 120, 120)),  # short sleeves
    (57, 85, 36, 25, (255, 255, 255)),     # small front number
    (164, 85, 72, 50, (255, 255, 255)),    # large back number (two digits)
]


def layout(doc, binary, mesh_name, regions, path):
    size = 256 * SCALE
    img = [[(40, 40, 48)] * size for _ in range(size)]
    for (x0, y0, w, h, c) in regions:
        for y in range(y0, y0 + h):
            row = (255 - y) * SCALE
            for x in range(x0, x0 + w):
                for dy in range(SCALE):
                    for dx in range(SCALE):
                        if 0 <= row + dy < size and 0 <= x * SCALE + dx < size:
                            img[row + dy][x * SCALE + dx] = c
    mesh = next(m for m in doc["meshes"] if m["name"] == mesh_name)
    for prim in mesh["primitives"]:
        uvs = read_accessor(doc, binary, prim["attributes"]["TEXCOORD_0"])
        idx = [i[0] for i in read_accessor(doc, binary, prim["indices"])]
        for k in range(0, len(idx), 3):
            tri = [uvs[idx[k + n]] for n in range(3)]
            for a, b in ((0, 1), (1, 2), (2, 0)):
                (u0, v0), (u1, v1) = tri[a], tri[b]
                steps = int(max(abs(u1 - u0), abs(v1 - v0)) * size) + 1
                for s in range(steps + 1):
                    f = s / steps
                    x = int((u0 + (u1 - u0) * f) * (size - 1))
                    y = int((v0 + (v1 - v0) * f) * (size - 1))
                    img[y][x] = (20, 20, 20)
    write_png(path, img)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "docs")
    doc, binary = read_glb(os.path.join(root, "content", "models", "player.glb"))
    layout(doc, binary, "player_body", SKIN_REGIONS, os.path.join(out, "player-skin-layout.png"))
    layout(doc, binary, "player_jersey", JERSEY_REGIONS, os.path.join(out, "player-jersey-layout.png"))


if __name__ == "__main__":
    main()
