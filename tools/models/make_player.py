#!/usr/bin/env python3
"""Writes content/models/player.glb: the player body skinned to its
skeleton, with every animation clip in the same file.

    python3 tools/models/make_player.py [output folder]
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import body  # noqa: E402
import clips  # noqa: E402
from glb import Gltf, add, quat_euler, quat_mul, quat_rotate, sub  # noqa: E402

FLOOR = -3.0


def write_player(path):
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

    b = body.build_body()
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
        mesh = g.add("meshes", {"name": mesh_name, "primitives": [prim]})
        mesh_nodes.append(g.add("nodes", {"name": node_name, "mesh": mesh, "skin": skin}))

    g.doc["scenes"][0]["nodes"] = [0] + mesh_nodes
    g.doc["scenes"][0]["name"] = "player"

    skinned = [(p, [(body.BONE_INDEX[k], v) for k, v in w.items()]) for p, w in zip(b.pos, b.wts)]
    for clip in clips.all_clips():
        add_clip(g, clip, skinned)
    g.write(path)
    return len(b.tris)


def lowest_point(pose, skinned):
    """The lowest height of the skinned body in a pose."""
    rot, at = [], []
    for i, (name, parent, pos) in enumerate(body.BONES):
        q = quat_euler(*pose.get(name, (0.0, 0.0, 0.0)))
        if parent is None:
            rot.append(q)
            at.append(add(pos, pose.get("hips_t", (0.0, 0.0, 0.0))))
        else:
            pi = body.BONE_INDEX[parent]
            rot.append(quat_mul(rot[pi], q))
            at.append(add(at[pi], quat_rotate(rot[pi], sub(pos, body.JOINT[parent]))))
    low = 1e9
    for p, ws in skinned:
        y = 0.0
        for j, w in ws:
            y += w * (at[j][1] + quat_rotate(rot[j], sub(p, body.BONES[j][2]))[1])
        low = min(low, y)
    return low


def grounded(pose, skinned):
    """The pose with the hips moved up or down so that the body's lowest
    point is on the floor; poses marked "air" are only kept above it."""
    lift = FLOOR - lowest_point(pose, skinned)
    if pose.get("air"):
        if lift <= 0:
            return pose
    t = pose.get("hips_t", (0.0, 0.0, 0.0))
    out = dict(pose)
    out["hips_t"] = (t[0], round(t[1] + lift, 4), t[2])
    return out


def add_clip(g, clip, skinned):
    """clip: name and keys [(time, pose)], a pose mapping bone names to Euler
    degrees (x, y, z) and "hips_t" to an offset of the hips from rest. Every
    key not marked "air" is put down on the floor."""
    name, keys = clip
    keys = [(t, grounded(p, skinned)) for t, p in keys]
    times = [t for t, _ in keys]
    t_acc = g.accessor(times, "SCALAR", bounds=True)
    samplers, channels = [], []
    for i, (bone, _, _) in enumerate(body.BONES):
        quats = []
        for _, pose in keys:
            q = quat_euler(*pose.get(bone, (0.0, 0.0, 0.0)))
            if quats and sum(a * b for a, b in zip(q, quats[-1])) < 0:
                q = tuple(-c for c in q)
            quats.append(q)
        samplers.append({"input": t_acc, "output": g.accessor(quats, "VEC4"), "interpolation": "LINEAR"})
        channels.append({"sampler": len(samplers) - 1, "target": {"node": i, "path": "rotation"}})
    hips = body.JOINT["hips"]
    moves = [tuple(h + d for h, d in zip(hips, pose.get("hips_t", (0.0, 0.0, 0.0)))) for _, pose in keys]
    samplers.append({"input": t_acc, "output": g.accessor(moves, "VEC3"), "interpolation": "LINEAR"})
    channels.append({"sampler": len(samplers) - 1, "target": {"node": 0, "path": "translation"}})
    g.add("animations", {"name": name, "samplers": samplers, "channels": channels})


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "content", "models")
    os.makedirs(out, exist_ok=True)
    tris = write_player(os.path.join(out, "player.glb"))
    print("player.glb: %d triangles, %d bones, %d clips" % (tris, len(body.BONES), len(clips.all_clips())))


if __name__ == "__main__":
    main()
