#!/usr/bin/env python3
"""Renders a skinned .glb at a clip's time to a PNG, to judge poses and the
texture layout by eye. A small software rasteriser, standard library only.

    python3 tools/models/preview.py content/models/player.glb out.png [clip[@time] ...]

Each clip gives one column of front, side and back views; without clips the
rest pose is drawn. The body is painted with test pictures laid out as the
game composes them (face, sleeves, socks, knee pads, shoes, shirt numbers),
so a wrong UV layout shows at once.
"""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from glb import quat_rotate, read_accessor, read_glb  # noqa: E402


# --- test pictures, 256 x 256, y up from the bottom -------------------------------

def rect_pic(rects, base):
    def colour(x, y):
        for (x0, y0, w, h, c) in rects:
            if x0 <= x < x0 + w and y0 <= y < y0 + h:
                return c
        return base
    return colour


SKIN_PIC = rect_pic([
    # face: eyes, mouth (as the plain face draws them)
    (114, 166, 8, 6, (30, 20, 15)), (134, 166, 8, 6, (30, 20, 15)), (120, 144, 16, 4, (180, 70, 75)),
    (75, 3, 106, 60, (250, 170, 0)),     # sleeve 1 (left arm)
    (75, 66, 106, 60, (60, 180, 60)),    # sleeve 2 (right arm)
    (3, 66, 70, 40, (40, 40, 40)),       # knee pads
    (3, 0, 70, 60, (245, 245, 245)),     # socks
    (0, 156, 100, 60, (40, 90, 220)),    # shoes
], (235, 190, 150))
JERSEY_PIC = rect_pic([
    (66, 85, 18, 25, (255, 255, 255)),   # small front number
    (182, 85, 36, 50, (255, 255, 255)),  # large back number
    (0, 0, 256, 40, (20, 30, 120)),      # shorts below the waist row
    (0, 160, 128, 50, (20, 30, 120)),    # shorts legs
], (230, 40, 40))
HAIR_COLOUR = (90, 60, 30)


# --- pose -------------------------------------------------------------------------

def mat_trs(t, r, s):
    x, y, z, w = r
    m = [[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w), t[0]],
         [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w), t[1]],
         [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y), t[2]],
         [0, 0, 0, 1]]
    for i in range(3):
        for j in range(3):
            m[i][j] *= s[j]
    return m


def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def sample(times, values, t):
    if t <= times[0]:
        return values[0]
    if t >= times[-1]:
        return values[-1]
    for i in range(1, len(times)):
        if t <= times[i]:
            f = (t - times[i - 1]) / (times[i] - times[i - 1])
            a, b = values[i - 1], values[i]
            v = tuple(x + (y - x) * f for x, y in zip(a, b))
            if len(v) == 4:
                n = math.sqrt(sum(c * c for c in v))
                v = tuple(c / n for c in v)
            return v
    return values[-1]


def node_matrices(doc, binary, clip=None, t=0.0):
    nodes = doc["nodes"]
    local = []
    for n in nodes:
        local.append([tuple(n.get("translation", (0, 0, 0))), tuple(n.get("rotation", (0, 0, 0, 1))),
                      tuple(n.get("scale", (1, 1, 1)))])
    if clip is not None:
        anim = next(a for a in doc.get("animations", []) if a["name"] == clip)
        for ch in anim["channels"]:
            s = anim["samplers"][ch["sampler"]]
            times = [v[0] for v in read_accessor(doc, binary, s["input"])]
            vals = read_accessor(doc, binary, s["output"])
            slot = {"translation": 0, "rotation": 1, "scale": 2}[ch["target"]["path"]]
            local[ch["target"]["node"]][slot] = sample(times, vals, t)
    parent = {}
    for i, n in enumerate(nodes):
        for c in n.get("children", []):
            parent[c] = i
    world = [None] * len(nodes)

    def get(i):
        if world[i] is None:
            m = mat_trs(*local[i])
            world[i] = mat_mul(get(parent[i]), m) if i in parent else m
        return world[i]
    for i in range(len(nodes)):
        get(i)
    return world


def xform(m, p, w=1.0):
    return tuple(m[i][0] * p[0] + m[i][1] * p[1] + m[i][2] * p[2] + m[i][3] * w for i in range(3))


def posed_triangles(doc, binary, clip, t):
    """(triangles of world points, uv triangles, picture) for every primitive."""
    world = node_matrices(doc, binary, clip, t)
    out = []
    for ni, node in enumerate(doc["nodes"]):
        if "mesh" not in node:
            continue
        for prim in doc["meshes"][node["mesh"]]["primitives"]:
            a = prim["attributes"]
            pos = read_accessor(doc, binary, a["POSITION"])
            uvs = read_accessor(doc, binary, a["TEXCOORD_0"])
            idx = [i[0] for i in read_accessor(doc, binary, prim["indices"])]
            if "skin" in node:
                skin = doc["skins"][node["skin"]]
                ibm = read_accessor(doc, binary, skin["inverseBindMatrices"])
                mats = []
                for j, jn in enumerate(skin["joints"]):
                    b = ibm[j]
                    ib = [[b[c * 4 + r] for c in range(4)] for r in range(4)]
                    mats.append(mat_mul(world[jn], ib))
                jo = read_accessor(doc, binary, a["JOINTS_0"])
                we = read_accessor(doc, binary, a["WEIGHTS_0"])
                pts = []
                for p, js, ws in zip(pos, jo, we):
                    acc = [0.0, 0.0, 0.0]
                    for j, w in zip(js, ws):
                        if w:
                            q = xform(mats[j], p)
                            acc = [acc[k] + q[k] * w for k in range(3)]
                    pts.append(tuple(acc))
            else:
                pts = [xform(world[ni], p) for p in pos]
            name = doc["materials"][prim["material"]]["name"] if "material" in prim else ""
            if name == "skin":
                pic = SKIN_PIC
            elif name == "jersey":
                pic = JERSEY_PIC
            else:
                c = doc["materials"][prim["material"]]["pbrMetallicRoughness"]["baseColorFactor"]
                col = tuple(int(255 * x) for x in c[:3])
                if name == "hair":
                    col = HAIR_COLOUR
                pic = (lambda col: lambda x, y: col)(col)
            for k in range(0, len(idx), 3):
                out.append(((pts[idx[k]], pts[idx[k + 1]], pts[idx[k + 2]]),
                            (uvs[idx[k]], uvs[idx[k + 1]], uvs[idx[k + 2]]), pic))
    return out


# --- raster -----------------------------------------------------------------------

def render(tris, view_yaw, w, h, centre, span, img, ox, oy, light=(0.4, 0.7, 0.6)):
    """Orthographic view from the direction at `view_yaw` degrees around y
    (0: from the front, +Z)."""
    cy, sy = math.cos(math.radians(view_yaw)), math.sin(math.radians(view_yaw))
    # camera right and towards-viewer axes
    right = (cy, 0.0, -sy)
    toward = (sy, 0.0, cy)
    s = h / span
    ln = math.sqrt(sum(c * c for c in light))
    light = tuple(c / ln for c in light)
    zbuf = [[-1e9] * w for _ in range(h)]
    for pts, uvs, pic in tris:
        sc = []
        for p in pts:
            x = (p[0] - centre[0]) * right[0] + (p[2] - centre[2]) * right[2]
            d = p[0] * toward[0] + p[2] * toward[2]
            sc.append((w / 2 + x * s, h / 2 - (p[1] - centre[1]) * s, d))
        e1 = [pts[1][i] - pts[0][i] for i in range(3)]
        e2 = [pts[2][i] - pts[0][i] for i in range(3)]
        n = (e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2], e1[0] * e2[1] - e1[1] * e2[0])
        nl = math.sqrt(sum(c * c for c in n)) or 1.0
        n = tuple(c / nl for c in n)
        facing = n[0] * toward[0] + n[2] * toward[2]
        if facing <= 0:
            continue
        shade = 0.35 + 0.65 * max(0.0, sum(a * b for a, b in zip(n, light)))
        (x0, y0, z0), (x1, y1, z1), (x2, y2, z2) = sc
        area = (x1 - x0) * (y2 - y0) - (x2 - x0) * (y1 - y0)
        if abs(area) < 1e-9:
            continue
        minx, maxx = max(int(min(x0, x1, x2)), 0), min(int(max(x0, x1, x2)) + 1, w - 1)
        miny, maxy = max(int(min(y0, y1, y2)), 0), min(int(max(y0, y1, y2)) + 1, h - 1)
        for py in range(miny, maxy + 1):
            for px in range(minx, maxx + 1):
                fx, fy = px + 0.5, py + 0.5
                b0 = ((x1 - fx) * (y2 - fy) - (x2 - fx) * (y1 - fy)) / area
                b1 = ((x2 - fx) * (y0 - fy) - (x0 - fx) * (y2 - fy)) / area
                b2 = 1 - b0 - b1
                if b0 < 0 or b1 < 0 or b2 < 0:
                    continue
                z = b0 * z0 + b1 * z1 + b2 * z2
                if z <= zbuf[py][px]:
                    continue
                zbuf[py][px] = z
                u = b0 * uvs[0][0] + b1 * uvs[1][0] + b2 * uvs[2][0]
                v = b0 * uvs[0][1] + b1 * uvs[1][1] + b2 * uvs[2][1]
                c = pic(int(u * 256), int((1 - v) * 256))
                img[oy + py][ox + px] = tuple(min(255, int(ch * shade)) for ch in c)


def write_png(path, img):
    h, w = len(img), len(img[0])
    raw = b"".join(b"\x00" + bytes(c for px in row for c in px) for row in img)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


def main():
    args = sys.argv[1:]
    path, out = args[0], args[1]
    span, centre_y, cell, views, grid = 22.0, 5.5, 1.0, (0, 90, 180), 1
    for a in args[2:]:
        if a.startswith("--span="):
            span = float(a[7:])
        if a.startswith("--centre="):
            centre_y = float(a[9:])
        if a.startswith("--cell="):
            cell = float(a[7:])
        if a.startswith("--views="):
            views = tuple(float(v) for v in a[8:].split(","))
        if a.startswith("--grid="):
            grid = int(a[7:])
    args = [a for a in args if not a.startswith("--")]
    extra = [a for a in args[2:] if a.startswith("+")]
    shots = [a for a in args[2:] if not a.startswith("+")] or [None]
    docs = [read_glb(path)] + [read_glb(e[1:].split(":")[0]) for e in extra]
    cw, ch = int(120 * cell), int(200 * cell)
    rows = (len(shots) + grid - 1) // grid
    img = [[(200, 205, 215)] * (cw * len(views) * grid) for _ in range(ch * rows)]
    for n, shot in enumerate(shots):
        row, cell_col = n // grid, n % grid
        clip, t = None, 0.0
        if shot:
            clip, _, ts = shot.partition("@")
            t = float(ts) if ts else 0.0
        doc, binary = docs[0]
        tris = posed_triangles(doc, binary, clip, t)
        # Rigid attachments: +file.glb:bone
        if extra:
            world = node_matrices(doc, binary, clip, t)
            for e, (d2, b2) in zip(extra, docs[1:]):
                bone = e.split(":")[1]
                bi = next(i for i, n in enumerate(doc["nodes"]) if n.get("name") == bone)
                for pts, uvs, pic in posed_triangles(d2, b2, None, 0.0):
                    tris.append((tuple(xform(world[bi], p) for p in pts), uvs, pic))
        for col, yaw in enumerate(views):
            render(tris, yaw, cw, ch, (0.0, centre_y, 0.0), span, img,
                   (cell_col * len(views) + col) * cw, row * ch)
    write_png(out, img)


if __name__ == "__main__":
    main()
