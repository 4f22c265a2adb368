"""The player's skeleton and body mesh, built from lofted rings.

Frame: glTF's own (right-handed, +Y up, the model faces +Z, +X is the
model's left). One unit is a tenth of a metre, as on the court; the origin
is the player body's origin, three units above the floor, so the soles are
at y = -3.

Texture pictures are addressed in pixels with y up from the bottom row, as
the game composes them (256 x 256); glTF's v runs down from the top, so
v = 1 - y / 256.
"""

import math

from glb import add, cross, dot, length, normalize, scale, sub

TEX = 256.0

# name, parent, joint position in model space. Parents come first. Rest
# rotations are all identity, so a bone's axes are the model's axes.
BONES = [
    ("hips", None, (0.0, 6.3, 0.0)),
    ("spine", "hips", (0.0, 7.6, -0.05)),
    ("chest", "spine", (0.0, 9.2, -0.05)),
    ("neck", "chest", (0.0, 11.2, -0.05)),
    ("head", "neck", (0.0, 12.4, 0.0)),
    ("shoulder_L", "chest", (0.3, 10.9, -0.05)),
    ("upperArm_L", "shoulder_L", (1.6, 11.0, -0.05)),
    ("lowerArm_L", "upperArm_L", (2.0, 8.15, -0.15)),
    ("hand_L", "lowerArm_L", (2.25, 5.75, 0.05)),
    ("shoulder_R", "chest", (-0.3, 10.9, -0.05)),
    ("upperArm_R", "shoulder_R", (-1.6, 11.0, -0.05)),
    ("lowerArm_R", "upperArm_R", (-2.0, 8.15, -0.15)),
    ("hand_R", "lowerArm_R", (-2.25, 5.75, 0.05)),
    ("thigh_L", "hips", (0.88, 5.9, 0.0)),
    ("shin_L", "thigh_L", (0.95, 1.9, 0.1)),
    ("foot_L", "shin_L", (0.98, -2.25, -0.1)),
    ("thigh_R", "hips", (-0.88, 5.9, 0.0)),
    ("shin_R", "thigh_R", (-0.95, 1.9, 0.1)),
    ("foot_R", "shin_R", (-0.98, -2.25, -0.1)),
]
BONE_INDEX = {b[0]: i for i, b in enumerate(BONES)}
JOINT = {b[0]: b[2] for b in BONES}

SKIN, JERSEY = 0, 1


def px(x, y):
    """A picture pixel (y up from the bottom) as a glTF texture coordinate."""
    return (x / TEX, 1.0 - y / TEX)


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def blend(a, b, t):
    """Weights moving from bone a to bone b as t goes 0 -> 1."""
    t = min(max(t, 0.0), 1.0)
    if a == b or t <= 0.0:
        return {a: 1.0}
    if t >= 1.0:
        return {b: 1.0}
    return {a: 1.0 - t, b: t}


class Builder:
    """`detail` scales the segments round every tube: 1 for the full mesh,
    less for a far one with the same rings, texture layout and weights."""

    def __init__(self, detail=1.0):
        self.pos, self.uv, self.wts, self.tris = [], [], [], []
        self.detail = detail

    def segments(self, segs):
        return max(3, int(round(segs * self.detail)))

    def vertex(self, p, uv, w):
        self.pos.append(p)
        self.uv.append(uv)
        self.wts.append(w)
        return len(self.pos) - 1

    def tri(self, a, b, c, outward, mat):
        """A triangle wound counter-clockwise seen from `outward`."""
        pa, pb, pc = self.pos[a], self.pos[b], self.pos[c]
        n = cross(sub(pb, pa), sub(pc, pa))
        if dot(n, outward) < 0:
            b, c = c, b
        self.tris.append((a, b, c, mat))

    def tube(self, rings, segs, arc=(-180.0, 180.0), cap_start=None, cap_end=None, power=2.0):
        """Rings: dicts with c (centre), f and s (the ellipse's front and side
        directions), rf and rs (radii), uv (frac around -> picture pixel),
        w (weights, or a function of the vertex position), mat (the band up
        to the next ring) and brk (no band from the previous ring). Angles
        run from the front toward the side direction."""
        segs = self.segments(segs)
        rows = []
        for r in rings:
            f = normalize(r.get("f", (0.0, 0.0, 1.0)))
            s = normalize(r.get("s", (1.0, 0.0, 0.0)))
            row = []
            for j in range(segs + 1):
                frac = j / segs
                th = math.radians(arc[0] + (arc[1] - arc[0]) * frac)
                cs, sn = math.cos(th), math.sin(th)
                e = 2.0 / power
                cs = math.copysign(abs(cs) ** e, cs)
                sn = math.copysign(abs(sn) ** e, sn)
                p = add(r["c"], add(scale(f, cs * r["rf"]), scale(s, sn * r["rs"])))
                w = r["w"](p) if callable(r["w"]) else r["w"]
                row.append(self.vertex(p, px(*r["uv"](frac)), w))
            rows.append(row)
        for i in range(1, len(rings)):
            if rings[i].get("brk"):
                continue
            a, b = rows[i - 1], rows[i]
            mat = rings[i - 1].get("mat", SKIN)
            for j in range(segs):
                out = sub(lerp(self.pos[a[j]], self.pos[b[j + 1]], 0.5),
                          lerp(rings[i - 1]["c"], rings[i]["c"], 0.5))
                self.tri(a[j], a[j + 1], b[j + 1], out, mat)
                self.tri(a[j], b[j + 1], b[j], out, mat)
        for cap, ring, row in ((cap_start, rings[0], rows[0]), (cap_end, rings[-1], rows[-1])):
            if cap is None:
                continue
            cp, cuv = cap
            w = ring["w"](cp) if callable(ring["w"]) else ring["w"]
            c = self.vertex(cp, px(*cuv), w)
            out = sub(cp, ring["c"])
            for j in range(segs):
                self.tri(c, row[j], row[j + 1], out, ring.get("mat", SKIN))
        return rows

    def mirrored(self, first_vertex, first_tri, uvmap=None):
        """Copies the vertices and triangles added since the marks to the
        other side: x negated, _L bones turned into _R, texture coordinates
        through `uvmap` when given."""
        base = len(self.pos)
        for i in range(first_vertex, base):
            p = self.pos[i]
            w = {k.replace("_L", "_R"): v for k, v in self.wts[i].items()}
            uv = uvmap(self.uv[i], self.wts[i]) if uvmap else self.uv[i]
            self.vertex((-p[0], p[1], p[2]), uv, w)
        for (a, b, c, mat) in self.tris[first_tri:len(self.tris)]:
            off = base - first_vertex
            self.tris.append((a + off, c + off, b + off, mat))

    def normals(self):
        """Smooth normals: every vertex at one place shares the area-weighted
        normal of all triangles around that place."""
        key = lambda p: (round(p[0], 4), round(p[1], 4), round(p[2], 4))
        acc = {}
        for a, b, c, _ in self.tris:
            n = cross(sub(self.pos[b], self.pos[a]), sub(self.pos[c], self.pos[a]))
            for v in (a, b, c):
                k = key(self.pos[v])
                acc[k] = add(acc.get(k, (0.0, 0.0, 0.0)), n)
        return [normalize(acc.get(key(p), (0.0, 1.0, 0.0))) for p in self.pos]


def ring(c, rf, rs, uv, w, mat=SKIN, brk=False, f=(0.0, 0.0, 1.0), s=(1.0, 0.0, 0.0)):
    return {"c": c, "rf": rf, "rs": rs, "uv": uv, "w": w, "mat": mat, "brk": brk, "f": f, "s": s}


def around(x0, x1, y):
    """Picture pixels for a ring mapped across x at height y."""
    return lambda t: (x0 + (x1 - x0) * t, y)


def along(x, y0, y1):
    """Picture pixels for a ring mapped up y at column x (arms, hands)."""
    return lambda t: (x, y0 + (y1 - y0) * t)


# --- the body parts -------------------------------------------------------------

def torso_weights(p):
    y = p[1]
    ctrl = [(6.1, "hips"), (7.7, "spine"), (9.4, "chest"), (11.1, "chest"), (11.9, "neck")]
    w = {"hips": 1.0}
    if y >= ctrl[-1][0]:
        w = {"neck": 1.0}
    for (y0, b0), (y1, b1) in zip(ctrl, ctrl[1:]):
        if y0 <= y < y1:
            w = blend(b0, b1, (y - y0) / (y1 - y0))
    # The shoulder caps follow the shoulders a little.
    side = "shoulder_L" if p[0] > 0 else "shoulder_R"
    k = min(max((abs(p[0]) - 1.1) / 0.6, 0.0), 1.0) * min(max((y - 10.0) / 0.8, 0.0), 1.0) * 0.6
    if k > 0:
        w = {b: v * (1.0 - k) for b, v in w.items()}
        w[side] = w.get(side, 0.0) + k
    return w


def build_torso(b):
    # y, side radius, front radius, z of the centre, picture row
    rows = [
        (5.25, 1.05, 0.85, 0.0, 4),
        (5.8, 1.55, 1.05, -0.05, 14),
        (6.5, 1.72, 1.12, -0.1, 28),
        (7.2, 1.4, 0.92, -0.05, 40),
        (8.1, 1.45, 0.95, 0.0, 64),
        (9.0, 1.6, 1.12, 0.1, 88),
        (9.8, 1.68, 1.06, 0.05, 110),
        (10.5, 1.74, 0.98, 0.0, 130),
        (11.05, 1.66, 0.88, -0.05, 146),
        (11.4, 1.0, 0.68, -0.05, 156),
        (11.58, 0.58, 0.5, -0.05, 160),
    ]
    # The front half maps to x 18..132 (front number at x = 75), the back
    # half to x 142..256 (back number at x = 199), both read upright.
    for arc, x0, x1 in (((-90.0, 90.0), 18, 132), ((90.0, 270.0), 142, 256)):
        rings = [ring((0.0, y, zc), rf, rs, around(x0, x1, py), torso_weights, JERSEY)
                 for (y, rs, rf, zc, py) in rows]
        mid = (x0 + x1) / 2
        b.tube(rings, 14, arc=arc, cap_start=((0.0, 5.08, 0.0), (mid, 1)),
               cap_end=((0.0, 11.62, -0.05), (mid, 162)), power=2.2)


def build_leg(b):
    v0, t0 = len(b.pos), len(b.tris)
    hip, knee, ankle = JOINT["thigh_L"], JOINT["shin_L"], JOINT["foot_L"]

    def on_leg(y):
        if y >= knee[1]:
            return lerp(knee, hip, (y - knee[1]) / (hip[1] - knee[1]))
        return lerp(ankle, knee, (y - ankle[1]) / (knee[1] - ankle[1]))

    def leg_w(y):
        if y > 5.6:
            return blend("thigh_L", "hips", (y - 5.6) / 1.4)
        return blend("shin_L", "thigh_L", (y - 1.2) / 1.3)

    # Shorts legs on the jersey (x 0..128, rows 168..200), bare leg on the
    # skin: socks (rows 0..60), knee pads (66..106), thigh up to 150.
    plan = [
        (6.6, 1.0, 0.0, 200, JERSEY, False),
        (5.5, 1.0, 0.0, 186, JERSEY, False),
        (4.6, 0.93, 0.0, 170, JERSEY, False),
        (4.6, 0.93, 0.0, 150, SKIN, True),
        (3.4, 0.8, 0.0, 128, SKIN, False),
        (2.5, 0.66, 0.02, 106, SKIN, False),
        (1.9, 0.62, 0.04, 86, SKIN, False),
        (1.3, 0.6, 0.0, 66, SKIN, False),
        (0.6, 0.66, -0.1, 50, SKIN, False),
        (-0.7, 0.5, -0.06, 24, SKIN, False),
        (-2.0, 0.36, 0.0, 2, SKIN, False),
    ]
    rings = []
    for y, r, dz, py, mat, brk in plan:
        c = on_leg(y)
        c = (c[0], y, c[2] + dz)
        uv = around(0, 128, py) if mat == JERSEY else around(3, 73, py)
        rings.append(ring(c, r, r, uv, leg_w(y), mat, brk))
    b.tube(rings, 16)

    # The shoe: rows run heel to toe, the laces at the middle of x 0..100.
    x = ankle[0]
    shoe = [
        (-0.45, -2.55, 0.42, 0.36, 160, {"foot_L": 0.8, "shin_L": 0.2}),
        (-0.1, -2.45, 0.55, 0.46, 170, {"foot_L": 1.0}),
        (0.5, -2.55, 0.45, 0.5, 184, {"foot_L": 1.0}),
        (1.2, -2.68, 0.32, 0.52, 198, {"foot_L": 1.0}),
        (1.85, -2.76, 0.24, 0.42, 210, {"foot_L": 1.0}),
    ]
    rings = [ring((x, yc, z), hh, hw, around(0, 100, py), w, SKIN, f=(0.0, 1.0, 0.0))
             for (z, yc, hh, hw, py, w) in shoe]
    b.tube(rings, 14, cap_start=((x, -2.6, -0.66), (50, 157)),
           cap_end=((x, -2.8, 2.1), (50, 214)), power=3.0)
    b.mirrored(v0, t0)


def build_arm(b):
    v0, t0 = len(b.pos), len(b.tris)
    sh, el, wr = JOINT["upperArm_L"], JOINT["lowerArm_L"], JOINT["hand_L"]
    # Left arm: sleeve picture 1 at x 75..181, rows 3..63 (around); the
    # right arm is the mirror and takes rows 66..126 (sleeve picture 2).
    y0, y1 = 3, 63
    plan = [
        (lerp(sh, (0.9, 11.5, -0.05), 0.45), 0.6, 200, JERSEY, False, {"shoulder_L": 0.6, "upperArm_L": 0.4}),
        (sh, 0.6, 190, JERSEY, False, {"upperArm_L": 0.7, "shoulder_L": 0.3}),
        (lerp(sh, el, 0.28), 0.56, 170, JERSEY, False, {"upperArm_L": 1.0}),
        (lerp(sh, el, 0.28), 0.56, 75, SKIN, True, {"upperArm_L": 1.0}),
        (lerp(sh, el, 0.62), 0.5, 102, SKIN, False, {"upperArm_L": 1.0}),
        (lerp(sh, el, 0.9), 0.43, 122, SKIN, False, {"upperArm_L": 0.8, "lowerArm_L": 0.2}),
        (el, 0.41, 130, SKIN, False, {"upperArm_L": 0.5, "lowerArm_L": 0.5}),
        (lerp(el, wr, 0.25), 0.45, 146, SKIN, False, {"lowerArm_L": 1.0}),
        (lerp(el, wr, 0.65), 0.38, 166, SKIN, False, {"lowerArm_L": 1.0}),
        (wr, 0.29, 181, SKIN, False, {"lowerArm_L": 0.6, "hand_L": 0.4}),
    ]
    rings = []
    for c, r, pxv, mat, brk, w in plan:
        uv = around(128, 256, pxv) if mat == JERSEY else along(pxv, y0, y1)
        rings.append(ring(c, r, r, uv, w, mat, brk))
    b.tube(rings, 14)

    # The hand: a large mitten, flat across x, wide along z, with a thumb.
    d = normalize(sub(wr, el))
    hand = [
        (-0.1, 0.3, 0.24, 184, {"lowerArm_L": 0.5, "hand_L": 0.5}),
        (0.5, 0.45, 0.22, 200, {"hand_L": 1.0}),
        (1.0, 0.47, 0.19, 218, {"hand_L": 1.0}),
        (1.5, 0.41, 0.16, 236, {"hand_L": 1.0}),
        (1.85, 0.3, 0.13, 246, {"hand_L": 1.0}),
    ]
    rings = [ring(add(wr, scale(d, t)), rf, rs, along(pxv, y0, y1), w) for (t, rf, rs, pxv, w) in hand]
    b.tube(rings, 14, cap_end=(add(wr, scale(d, 2.02)), (252, (y0 + y1) / 2)))
    base = add(add(wr, scale(d, 0.45)), (0.0, 0.0, 0.3))
    td = normalize(add(scale(d, 0.8), (0.0, 0.0, 0.6)))
    thumb = [
        (0.0, 0.16, 240), (0.45, 0.14, 246), (0.8, 0.11, 250),
    ]
    rings = [ring(add(base, scale(td, t)), r, r, along(pxv, y0, y1), {"hand_L": 1.0},
                  f=(1.0, 0.0, 0.0), s=cross(td, (1.0, 0.0, 0.0))) for (t, r, pxv) in thumb]
    b.tube(rings, 8, cap_end=(add(base, scale(td, 0.92)), (253, (y0 + y1) / 2)))

    def right_rows(uv, w):
        # The bare right arm and hand take the rows of sleeve picture 2.
        x, y = uv[0] * TEX, (1.0 - uv[1]) * TEX
        if x >= 74.5 and y <= 63.5 and "shoulder_L" not in w:
            return px(x, y + 63)
        return uv
    b.mirrored(v0, t0, right_rows)


# The head is drawn at life size and then enlarged about the top of the
# neck, so that faces and poses read on a small screen.
HEAD_SCALE = 1.15
HEAD_PIVOT = (0.0, 12.45, 0.05)


def head_space(p):
    return add(HEAD_PIVOT, scale(sub(p, HEAD_PIVOT), HEAD_SCALE))


def build_head(b):
    # The neck: its own patch at x 208..256, rows 130..160.
    neck = [
        ((0.0, 10.9, -0.05), 0.47, 130, {"chest": 0.4, "neck": 0.6}),
        ((0.0, 11.7, -0.02), 0.45, 145, {"neck": 1.0}),
        ((0.0, 12.55, 0.05), 0.43, 160, {"neck": 0.4, "head": 0.6}),
    ]
    b.tube([ring(c, r, r, around(208, 256, py), w) for (c, r, py, w) in neck], 12)
    # The head, from the chin up: the front half maps to x 104..152 with
    # the face picture (rows 128..192, chin to hairline) on it; the back
    # half to x 156..204 on the same rows. Under the jaw: x 208..256, rows
    # 165..190.
    hw = {"head": 1.0}
    first = len(b.pos)
    jaw = [
        (12.3, 0.4, 0.42, 0.0, 165, {"neck": 0.3, "head": 0.7}),
        (12.5, 0.62, 0.75, 0.15, 180, hw),
        (12.75, 0.76, 0.92, 0.14, 190, hw),
    ]
    rings = [ring((0.0, y, zc), rf, rs, around(208, 256, py), w) for (y, rs, rf, zc, py, w) in jaw]
    b.tube(rings, 20, cap_start=((0.0, 12.25, 0.0), (232, 162)))
    skull = [
        (12.75, 0.76, 0.92, 0.14, 128),
        (13.3, 0.86, 1.02, 0.1, 150),
        (13.85, 0.9, 1.08, 0.05, 171),
        (14.3, 0.84, 1.0, 0.0, 192),
        (14.62, 0.6, 0.74, -0.03, 210),
    ]
    for arc, x0, x1 in (((-90.0, 90.0), 104, 152), ((90.0, 270.0), 156, 204)):
        rings = [ring((0.0, y, zc), rf, rs, around(x0, x1, py), hw) for (y, rs, rf, zc, py) in skull]
        b.tube(rings, 10, arc=arc, cap_end=((0.0, 14.8, -0.04), ((x0 + x1) / 2, 226)))
    b.pos[first:] = [head_space(p) for p in b.pos[first:]]


def build_body(detail=1.0):
    b = Builder(detail)
    build_torso(b)
    build_leg(b)
    build_arm(b)
    build_head(b)
    return b


def bone_weights(w):
    """Four (joint, weight) pairs, the largest first, summing to 1."""
    items = sorted(((v, BONE_INDEX[k]) for k, v in w.items() if v > 1e-4), reverse=True)[:4]
    total = sum(v for v, _ in items)
    items = [(j, v / total) for v, j in items]
    while len(items) < 4:
        items.append((0, 0.0))
    joints = tuple(j for j, _ in items)
    weights = [round(v, 5) for _, v in items]
    weights[0] += 1.0 - sum(weights)
    return joints, tuple(weights)
