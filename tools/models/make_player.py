#!/usr/bin/env python3
"""Writes content/models/player.glb: the player body skinned to its
skeleton, with every animation clip in the same file; and player_far.glb:
the same body with fewer segments round each part (same skeleton, texture
layout and weights, no clips), drawn for players small on the screen.

    python3 tools/models/make_player.py [output folder]
"""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import body  # noqa: E402
import clips  # noqa: E402
from glb import Gltf, add, quat_euler, quat_mul, quat_rotate, sub  # noqa: E402

FLOOR = -3.0


# The far body's segments round each part, against the full body's.
FAR_DETAIL = 0.4


def write_player(path, detail=1.0, suffix=""):
    """The body at `detail` (see body.Builder); the clips go with the full
    body only, the far one borrows them by sharing the skeleton."""
    g = Gltf("quenza tools/models/make_player.py")
    # Joints: nodes 0..n-1 in parent-first order, translations relative to
    # the parent, identity rest rotations.
    children = {i: [] for i in range(len(body.BONES))}
    for i, (name, parent, pos) in enumerate(body.BONES):
        node = {"name": name}
        if parent is None:
            t = pos
        else:
            children[body.BONE_INDEX[parent]].append(i)
            t = sub(pos, body.JOINT[parent])
        node["translation"] = [round(c, 5) for c in t]
        g.add("nodes", node)
    for i, kids in children.items():
        if kids:
            g.doc["nodes"][i]["children"] = kids

    ibm = []
    for name, _, pos in body.BONES:
        # Model space to bone space at the bind pose: a translation only.
        ibm.append((1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -pos[0], -pos[1], -pos[2], 1))
    skin = g.add("skins", {
        "name": "player_skeleton",
        "inverseBindMatrices": g.accessor(ibm, "MAT4"),
        "joints": list(range(len(body.BONES))),
        "skeleton": 0,
    })

    b = body.build_body(detail)
    normals = b.normals()
    skin_mat = g.material("skin", (1.0, 1.0, 1.0, 1.0))
    jersey_mat = g.material("jersey", (1.0, 1.0, 1.0, 1.0))
    mesh_nodes = []
    for mat, mesh_name, node_name in ((body.SKIN, "player_body", "Skin"),
                                      (body.JERSEY, "player_jersey", "Jersey")):
        remap, pos, nor, uv, jo, we, idx = {}, [], [], [], [], [], []
        for tri in b.tris:
            if tri[3] != mat:
                continue
            for v in tri[:3]:
                if v not in remap:
                    remap[v] = len(pos)
                    pos.append(b.pos[v])
                    nor.append(normals[v])
                    uv.append(b.uv[v])
                    j, w = body.bone_weights(b.wts[v])
                    jo.append(j)
                    we.append(w)
                idx.append(remap[v])
        prim = g.primitive(pos, nor, uv, idx, [skin_mat, jersey_mat][mat], jo, we)
        mesh = g.add("meshes", {"name": mesh_name + suffix, "primitives": [prim]})
        mesh_nodes.append(g.add("nodes", {"name": node_name, "mesh": mesh, "skin": skin}))

    g.doc["scenes"][0]["nodes"] = [0] + mesh_nodes
    g.doc["scenes"][0]["name"] = "player" + suffix

    if detail == 1.0:
        skinned = [(p, [(body.BONE_INDEX[k], v) for k, v in w.items()]) for p, w in zip(b.pos, b.wts)]
        for clip in clips.all_clips():
            add_clip(g, clip, skinned)
    g.write(path)
    return len(b.tris)


class Key:
    """One key of a clip: a rotation per bone, the hips' offset, and whether
    the pose is in the air."""

    def __init__(self, t, rot, hips_t, air):
        self.t, self.rot, self.hips_t, self.air = t, rot, hips_t, air

    @staticmethod
    def from_pose(t, pose):
        rot = [quat_euler(*pose.get(name, (0.0, 0.0, 0.0))) for name, _, _ in body.BONES]
        return Key(t, rot, tuple(pose.get("hips_t", (0.0, 0.0, 0.0))), bool(pose.get("air")))


def slerp(a, b, f):
    d = sum(x * y for x, y in zip(a, b))
    if d < 0:
        b, d = tuple(-c for c in b), -d
    if d > 0.9995:
        q = tuple(x + (y - x) * f for x, y in zip(a, b))
    else:
        th = math.acos(d)
        sa, sb = math.sin((1 - f) * th) / math.sin(th), math.sin(f * th) / math.sin(th)
        q = tuple(x * sa + y * sb for x, y in zip(a, b))
    n = math.sqrt(sum(c * c for c in q))
    return tuple(c / n for c in q)


def between(a, b, f):
    """The pose the player sees between two keys."""
    rot = [slerp(x, y, f) for x, y in zip(a.rot, b.rot)]
    hips_t = tuple(x + (y - x) * f for x, y in zip(a.hips_t, b.hips_t))
    return Key(a.t + (b.t - a.t) * f, rot, hips_t, a.air and b.air)


def lowest_point(key, skinned):
    """The lowest height of the skinned body in a pose."""
    rot, at = [], []
    for i, (name, parent, pos) in enumerate(body.BONES):
        q = key.rot[i]
        if parent is None:
            rot.append(q)
            at.append(add(pos, key.hips_t))
        else:
            pi = body.BONE_INDEX[parent]
            rot.append(quat_mul(rot[pi], q))
            at.append(add(at[pi], quat_rotate(rot[pi], sub(pos, body.JOINT[parent]))))
    # Only heights are wanted: the second row of each bone's rotation.
    rows = []
    for (x, y, z, w), a, (_, _, rest) in zip(rot, at, body.BONES):
        r = (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w))
        rows.append((r[0], r[1], r[2], a[1] - r[0] * rest[0] - r[1] * rest[1] - r[2] * rest[2]))
    low = 1e9
    for p, ws in skinned:
        y = 0.0
        for j, w in ws:
            r = rows[j]
            y += w * (r[0] * p[0] + r[1] * p[1] + r[2] * p[2] + r[3])
        if y < low:
            low = y
    return low


def lift(key, skinned, only_up):
    """The key with the hips moved so that the lowest point is on the floor
    (only upward when `only_up`)."""
    d = FLOOR - lowest_point(key, skinned)
    if only_up and d <= 0:
        return key
    return Key(key.t, key.rot, (key.hips_t[0], round(key.hips_t[1] + d, 4), key.hips_t[2]), key.air)


def on_the_floor(keys, skinned):
    """Standing, kneeling and lying keys go down onto the floor, air keys
    stay above it; where the pose between two keys would sink into the
    floor, a key is added there, lifted onto it."""
    keys = [lift(k, skinned, k.air) for k in keys]

    def refine(a, b, depth):
        worst = None
        for f in (0.2, 0.35, 0.5, 0.65, 0.8):
            m = between(a, b, f)
            low = lowest_point(m, skinned)
            if low < FLOOR - 0.05 and (worst is None or low < worst[0]):
                worst = (low, m)
        if worst is None or depth == 0:
            return []
        m = lift(worst[1], skinned, True)
        m.t = round(m.t, 4)
        return refine(a, m, depth - 1) + [m] + refine(m, b, depth - 1)

    out = [keys[0]]
    for a, b in zip(keys, keys[1:]):
        out.extend(refine(a, b, 3))
        out.append(b)
    return out


def add_clip(g, clip, skinned):
    """clip: name and keys [(time, pose)], a pose mapping bone names to Euler
    degrees (x, y, z) and "hips_t" to an offset of the hips from rest."""
    name, poses = clip
    keys = on_the_floor([Key.from_pose(t, p) for t, p in poses], skinned)
    t_acc = g.accessor([k.t for k in keys], "SCALAR", bounds=True)
    samplers, channels = [], []
    for i in range(len(body.BONES)):
        quats = []
        for k in keys:
            q = k.rot[i]
            if quats and sum(a * b for a, b in zip(q, quats[-1])) < 0:
                q = tuple(-c for c in q)
            quats.append(q)
        samplers.append({"input": t_acc, "output": g.accessor(quats, "VEC4"), "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": i, "path": "rotation"}})
    hips = body.JOINT["hips"]
    moves = [add(hips, k.hips_t) for k in keys]
    samplers.append({"input": t_acc, "output": g.accessor(moves, "VEC3"), "interpolation": "LINEAR"})
    channels.append({"sampler": len(samplers) - 1, "target": {"node": 0, "path": "translation"}})
    g.add("animations", {"name": name, "samplers": samplers, "channels": channels})


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "models")
    os.makedirs(out, exist_ok=True)
    tris = write_player(os.path.join(out, "player.glb"))
    print("player.glb: %d triangles, %d bones, %d clips" % (tris, len(body.BONES), len(clips.all_clips())))
    tris = write_player(os.path.join(out, "player_far.glb"), FAR_DETAIL, "_far")
    print("player_far.glb: %d triangles" % tris)


if __name__ == "__main__":
    main()
