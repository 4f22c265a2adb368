#!/usr/bin/env python3
"""Writes the three balls, content/models/ball_classic.glb,
ball_tricolour.glb and ball_bands.glb.

The ball is a spherified cube of radius 1.05 (the ball's collider): each
cube face is one panel group of three strips, the strips of neighbouring
faces crossing, as a volleyball's eighteen panels lie. Every colour is one
primitive with its own material, so the panels have sharp edges at any
resolution. Texture coordinates lay the six faces out on a 3 x 2 atlas
(+X, -X, +Y on the top row of the picture; -Y, +Z, -Z below), so a ball
picture can replace the colours.

    python3 tools/models/make_ball.py [output folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from glb import Gltf  # noqa: E402

RADIUS = 1.05
CELLS = 9  # per face edge: three strips of three cells

YELLOW = (1.0, 0.82, 0.05, 1.0)
BLUE = (0.05, 0.25, 0.75, 1.0)
WHITE = (0.96, 0.96, 0.94, 1.0)

# Faces: outward axis, the two axes across it (a, b), and the strip
# direction: strips run along b when False, along a when True. Opposite
# faces share an orientation; the three pairs cycle, so strips cross at
# every edge.
FACES = [
    ((1, 0, 0), (0, 0, -1), (0, 1, 0), False),
    ((-1, 0, 0), (0, 0, 1), (0, 1, 0), False),
    ((0, 1, 0), (1, 0, 0), (0, 0, -1), True),
    ((0, -1, 0), (1, 0, 0), (0, 0, 1), True),
    ((0, 0, 1), (1, 0, 0), (0, 1, 0), True),
    ((0, 0, -1), (-1, 0, 0), (0, 1, 0), True),
]
# Per style, the colour of each face's three strips.
STYLES = {
    "classic": [[YELLOW, BLUE, YELLOW]] * 6,
    "tricolour": [[YELLOW, BLUE, WHITE], [WHITE, BLUE, YELLOW]] * 3,
    "bands": [[BLUE, YELLOW, BLUE], [BLUE, YELLOW, BLUE], [YELLOW, YELLOW, YELLOW],
              [YELLOW, YELLOW, YELLOW], [BLUE, YELLOW, BLUE], [BLUE, YELLOW, BLUE]],
}


def sphere_point(face, s, t):
    """s, t in [-1, 1] across the face, warped so cells come out even."""
    n, a, b, _ = face
    s = math.tan(s * math.pi / 4)
    t = math.tan(t * math.pi / 4)
    p = [n[i] + a[i] * s + b[i] * t for i in range(3)]
    ln = math.sqrt(sum(c * c for c in p))
    return tuple(c / ln for c in p)


def write_ball(style, path):
    g = Gltf("quenza tools/models/make_ball.py")
    colours = []
    for face_colours in STYLES[style]:
        for c in face_colours:
            if c not in colours:
                colours.append(c)
    names = {YELLOW: "yellow", BLUE: "blue", WHITE: "white"}
    mats = {c: g.material("ball_" + names[c], c, roughness=0.55) for c in colours}
    parts = {c: ([], [], [], []) for c in colours}
    for k, face in enumerate(FACES):
        col, row = k % 3, k // 3
        for i in range(CELLS):
            for j in range(CELLS):
                strip = (j if face[3] else i) // (CELLS // 3)
                c = STYLES[style][k][strip]
                pos, nor, uv, idx = parts[c]
                corners = []
                for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1)):
                    s = -1 + 2 * (i + di) / CELLS
                    t = -1 + 2 * (j + dj) / CELLS
                    d = sphere_point(face, s, t)
                    pos.append(tuple(x * RADIUS for x in d))
                    nor.append(d)
                    uv.append(((col + (s + 1) / 2) / 3, (row + (1 - t) / 2) / 2))
                    corners.append(len(pos) - 1)
                a, b2, c2, d2 = corners
                # Counter-clockwise seen from outside: a and b run along the
                # face's a axis, d along its b axis, and a x b is outward.
                idx.extend([a, b2, c2, a, c2, d2])
    prims = [g.primitive(*parts[c][:3], parts[c][3], mats[c]) for c in colours]
    mesh = g.add("meshes", {"name": "ball_" + style, "primitives": prims})
    node = g.add("nodes", {"name": "ball_" + style, "mesh": mesh})
    g.doc["scenes"][0]["nodes"] = [node]
    g.write(path)
    return sum(len(parts[c][3]) for c in colours) // 3


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "models")
    os.makedirs(out, exist_ok=True)
    for style in STYLES:
        n = write_ball(style, os.path.join(out, "ball_%s.glb" % style))
        print("ball_%s.glb: %d triangles" % (style, n))


if __name__ == "__main__":
    main()
