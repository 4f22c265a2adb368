#!/usr/bin/env python3
"""Writes the three hair styles, content/models/hair_ponytail.glb,
hair_bun.glb and hair_short.glb, each with a far version with fewer
segments (hair_ponytail_far.glb and so on): rigid meshes in the head bone's space
(origin at the head joint, axes as the model's), to be attached to the
player's "head" bone with no further offset. One material, "hair", white:
the game tints it per player.

    python3 tools/models/make_hair.py [output folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import body  # noqa: E402
from glb import Gltf, add, cross, normalize, scale, sub  # noqa: E402

HEAD = body.JOINT["head"]

# The skull's outline: height, side radius, front radius, z of the centre
# (as the body builds the head).
SKULL = [
    (12.75, 0.76, 0.92, 0.14),
    (13.3, 0.86, 1.02, 0.1),
    (13.85, 0.9, 1.08, 0.05),
    (14.3, 0.84, 1.0, 0.0),
    (14.62, 0.6, 0.74, -0.03),
    (14.8, 0.0, 0.0, -0.04),
]


def skull_at(y):
    if y <= SKULL[0][0]:
        return SKULL[0][1:]
    for a, b in zip(SKULL, SKULL[1:]):
        if a[0] <= y <= b[0]:
            t = (y - a[0]) / (b[0] - a[0])
            return tuple(x + (z - x) * t for x, z in zip(a[1:], b[1:]))
    return SKULL[-1][1:]


def scalp(theta, y, lift):
    """A point `lift` units outside the skull at angle theta (0: the front,
    90: the left) and height y."""
    rs, rf, zc = skull_at(min(y, 14.79))
    d = (math.sin(theta) * rs, 0.0, math.cos(theta) * rf)
    p = (d[0], y, zc + d[2])
    centre = (0.0, 13.6, 0.05)
    out = normalize(sub(p, centre))
    return add(p, scale(out, lift))


class Shell(body.Builder):
    def grid(self, pts, uvs, centre, closed=True):
        """pts[i][j]: rows down from the top, columns around."""
        rows = []
        for i, row in enumerate(pts):
            rows.append([self.vertex(p, uvs[i][j], {"head": 1.0}) for j, p in enumerate(row)])
        for i in range(1, len(rows)):
            a, b = rows[i - 1], rows[i]
            for j in range(len(a) - 1):
                out = sub(self.pos[a[j]], centre)
                self.tri(a[j], a[j + 1], b[j + 1], out, 0)
                self.tri(a[j], b[j + 1], b[j], out, 0)
        return rows


def cap(b, edge, lift, fringe=0.0, segs=20, levels=7):
    """The hair over the scalp down to edge(theta), as an outer and an inner
    shell joined along the edge."""
    segs, levels = b.segments(segs), max(2, b.segments(levels))
    centre = (0.0, 13.6, 0.05)
    outer, inner, uv_o, uv_i = [], [], [], []
    for i in range(levels + 1):
        f = i / levels
        row_o, row_i, ru_o, ru_i = [], [], [], []
        for j in range(segs + 1):
            th = -math.pi + 2 * math.pi * j / segs
            y_edge = edge(th)
            y = 14.8 - (14.8 - y_edge) * f
            row_o.append(scalp(th, y, lift * (1.0 - 0.35 * f * f)))
            row_i.append(scalp(th, y, 0.03))
            ru_o.append((j / segs, f * 0.5))
            ru_i.append((j / segs, 0.5 + f * 0.5))
        outer.append(row_o)
        inner.append(row_i)
        uv_o.append(ru_o)
        uv_i.append(ru_i)
    b.grid(outer, uv_o, centre)
    # The inner shell faces the head, the rim closes the gap.
    ri = b.grid(inner, uv_i, centre)
    for k in range(len(b.tris) - 2 * levels * segs, len(b.tris)):
        x, y, z, m = b.tris[k]
        b.tris[k] = (x, z, y, m)
    rim_o = [b.vertex(p, (j / segs, 0.5), {"head": 1.0}) for j, p in enumerate(outer[-1])]
    rim_i = [b.vertex(p, (j / segs, 0.5), {"head": 1.0}) for j, p in enumerate(inner[-1])]
    for j in range(segs):
        down = (0.0, -1.0, 0.0)
        b.tri(rim_o[j], rim_o[j + 1], rim_i[j + 1], down, 0)
        b.tri(rim_o[j], rim_i[j + 1], rim_i[j], down, 0)
    del ri


def hairline(front, side, back):
    """Edge height round the head: the front at theta 0, the back at pi."""
    def edge(th):
        c = math.cos(th)
        if c >= 0:
            return side + (front - side) * c
        return side + (back - side) * (-c)
    return edge


def blob(b, centre, radii, segs=12, levels=8):
    """An ellipsoid (the bun)."""
    segs, levels = b.segments(segs), max(2, b.segments(levels))
    pts, uvs = [], []
    for i in range(levels + 1):
        phi = math.pi * i / levels
        row, ru = [], []
        for j in range(segs + 1):
            th = 2 * math.pi * j / segs
            d = (math.sin(phi) * math.sin(th), math.cos(phi), math.sin(phi) * math.cos(th))
            row.append((centre[0] + d[0] * radii[0], centre[1] + d[1] * radii[1], centre[2] + d[2] * radii[2]))
            ru.append((j / segs, i / levels))
        pts.append(row)
        uvs.append(ru)
    b.grid(pts, uvs, centre)


def tail(b, path, segs=10):
    """A tapering tube along path [(point, radius)], closed at the end."""
    rings = []
    for k, (p, r) in enumerate(path):
        nxt = path[min(k + 1, len(path) - 1)][0]
        prv = path[max(k - 1, 0)][0]
        axis = normalize(sub(nxt, prv))
        up = (0.0, 1.0, 0.0) if abs(axis[1]) < 0.9 else (0.0, 0.0, 1.0)
        s = normalize(cross(axis, up))
        f = cross(s, axis)
        v = k / (len(path) - 1)
        rings.append(body.ring(p, r, r, lambda t, v=v: (t * 256.0, (1.0 - v) * 256.0), {"head": 1.0},
                               f=f, s=s))
    end = path[-1][0]
    b.tube(rings, segs, cap_end=(add(end, scale(normalize(sub(end, path[-2][0])), 0.12)), (128.0, 0.0)))


def style(name, detail=1.0):
    b = Shell(detail)
    if name == "ponytail":
        cap(b, hairline(14.28, 13.45, 13.0), 0.16)
        # The tie at the back of the crown, the tail swinging down the back.
        tail(b, [((0.0, 14.05, -0.95), 0.3), ((0.0, 13.9, -1.35), 0.36), ((0.0, 13.3, -1.6), 0.33),
                 ((0.0, 12.6, -1.55), 0.27), ((0.0, 12.0, -1.38), 0.17), ((0.0, 11.6, -1.25), 0.06)])
    elif name == "bun":
        cap(b, hairline(14.3, 13.5, 13.1), 0.13)
        blob(b, (0.0, 14.45, -0.95), (0.55, 0.5, 0.5))
    else:
        # Short and full, with a fringe over the forehead.
        cap(b, hairline(14.15, 13.35, 12.95), 0.24)
    # Grown with the head, then into the head bone's space.
    b.pos = [sub(body.head_space(p), HEAD) for p in b.pos]
    return b


# The far hair's segments against the full hair's.
FAR_DETAIL = 0.5


def write_hair(name, path, detail=1.0, suffix=""):
    b = style(name, detail)
    g = Gltf("quenza tools/models/make_hair.py")
    mat = g.material("hair", (1.0, 1.0, 1.0, 1.0), roughness=0.6)
    normals = b.normals()
    idx = [v for t in b.tris for v in t[:3]]
    prim = g.primitive(b.pos, normals, b.uv, idx, mat)
    mesh = g.add("meshes", {"name": "hair_" + name + suffix, "primitives": [prim]})
    node = g.add("nodes", {"name": "hair_" + name + suffix, "mesh": mesh,
                           "extras": {"attachBone": "head", "offset": [0.0, 0.0, 0.0]}})
    g.doc["scenes"][0]["nodes"] = [node]
    g.write(path)
    return len(b.tris)


STYLES = ["ponytail", "bun", "short"]


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "models")
    os.makedirs(out, exist_ok=True)
    for name in STYLES:
        n = write_hair(name, os.path.join(out, "hair_%s.glb" % name))
        far = write_hair(name, os.path.join(out, "hair_%s_far.glb" % name), FAR_DETAIL, "_far")
        print("hair_%s.glb: %d triangles, far %d" % (name, n, far))


if __name__ == "__main__":
    main()
