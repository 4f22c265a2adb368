#!/usr/bin/env python3
"""Reads the model files back and checks them.

    python3 tools/models/check_glb.py [--models DIR] [--regenerate]

For every .glb: the container, every accessor inside its view and its view
inside the buffer, position bounds equal to the data, indices in range,
unit normals, texture coordinates in [0, 1]. For skins: joints in
parent-first order, one inverse bind matrix per joint, four weights per
vertex summing to 1 on joints that exist. For the player: the bones the
game names, at least 15 of them, and a clip for every animator state in
content/animations/player.json and for every clip named in the table of
docs/player-model.md, with increasing key times. Three hair styles with
their attach bone and three balls. The far body and hair on their full
models' skeleton, materials and bounds, with at most half the triangles. With --regenerate the scripts are run
into a temporary folder and their output must equal the committed files
byte for byte. Exit status 0 when everything holds.
"""

import json
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from glb import read_accessor, read_glb  # noqa: E402

COMPONENT_SIZE = {5120: 1, 5121: 1, 5122: 2, 5123: 2, 5125: 4, 5126: 4}
TYPE_SIZE = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}
PLAYER_BONES = ["hips", "spine", "chest", "neck", "head",
                "upperArm_L", "lowerArm_L", "hand_L", "upperArm_R", "lowerArm_R", "hand_R",
                "thigh_L", "shin_L", "foot_L", "thigh_R", "shin_R", "foot_R"]
HAIR = ["hair_ponytail.glb", "hair_bun.glb", "hair_short.glb"]
FAR_HAIR = ["hair_ponytail_far.glb", "hair_bun_far.glb", "hair_short_far.glb"]
BALLS = ["ball_classic.glb", "ball_tricolour.glb", "ball_bands.glb"]
SCRIPTS = ["make_player.py", "make_hair.py", "make_ball.py"]


class Problems(list):
    def need(self, ok, text):
        if not ok:
            self.append(text)
        return ok


def check_container(name, doc, binary, out):
    out.need(doc.get("asset", {}).get("version") == "2.0", "%s: asset version is not 2.0" % name)
    buffers = doc.get("buffers", [])
    out.need(len(buffers) == 1 and "uri" not in buffers[0], "%s: expects one embedded buffer" % name)
    blen = buffers[0]["byteLength"] if buffers else 0
    out.need(blen <= len(binary), "%s: buffer longer than the BIN chunk" % name)
    for i, v in enumerate(doc.get("bufferViews", [])):
        end = v.get("byteOffset", 0) + v["byteLength"]
        out.need(end <= blen, "%s: bufferView %d ends past the buffer" % (name, i))
    for i, a in enumerate(doc.get("accessors", [])):
        v = doc["bufferViews"][a["bufferView"]]
        size = COMPONENT_SIZE[a["componentType"]] * TYPE_SIZE[a["type"]]
        stride = v.get("byteStride", size)
        need = a.get("byteOffset", 0) + stride * (a["count"] - 1) + size
        out.need(need <= v["byteLength"], "%s: accessor %d runs past its view" % (name, i))
        if "min" in a or "max" in a:
            data = read_accessor(doc, binary, i)
            cols = list(zip(*data))
            out.need(a.get("min") == [min(c) for c in cols] and a.get("max") == [max(c) for c in cols],
                     "%s: accessor %d bounds differ from its data" % (name, i))


def check_meshes(name, doc, binary, out):
    tris = 0
    for m in doc.get("meshes", []):
        for p in m["primitives"]:
            at = p["attributes"]
            acc = doc["accessors"][at["POSITION"]]
            out.need("min" in acc and "max" in acc, "%s: %s positions without bounds" % (name, m["name"]))
            n = acc["count"]
            idx = [i[0] for i in read_accessor(doc, binary, p["indices"])]
            out.need(len(idx) % 3 == 0 and all(0 <= i < n for i in idx),
                     "%s: %s indices out of range" % (name, m["name"]))
            tris += len(idx) // 3
            normals = read_accessor(doc, binary, at["NORMAL"])
            out.need(all(abs(math.sqrt(sum(c * c for c in v)) - 1) < 1e-3 for v in normals),
                     "%s: %s normals are not unit length" % (name, m["name"]))
            uvs = read_accessor(doc, binary, at["TEXCOORD_0"])
            out.need(all(0.0 <= c <= 1.0 for v in uvs for c in v),
                     "%s: %s texture coordinates outside [0, 1]" % (name, m["name"]))
            for key in at:
                out.need(doc["accessors"][at[key]]["count"] == n,
                         "%s: %s %s count differs from the positions" % (name, m["name"], key))
            if "JOINTS_0" in at:
                joints = read_accessor(doc, binary, at["JOINTS_0"])
                weights = read_accessor(doc, binary, at["WEIGHTS_0"])
                skins = [s for node in doc["nodes"] if node.get("mesh") == doc["meshes"].index(m)
                         for s in [node.get("skin")] if s is not None]
                count = len(doc["skins"][skins[0]]["joints"]) if skins else 0
                out.need(bool(skins), "%s: %s has joints but no skin" % (name, m["name"]))
                out.need(all(abs(sum(w) - 1.0) < 1e-4 and min(w) >= 0 for w in weights),
                         "%s: %s weights do not sum to 1" % (name, m["name"]))
                out.need(all(j < count for js in joints for j in js),
                         "%s: %s joint index past the skin" % (name, m["name"]))
    return tris


def parents(doc):
    p = {}
    for i, n in enumerate(doc.get("nodes", [])):
        for c in n.get("children", []):
            p[c] = i
    return p


def check_skins(name, doc, binary, out):
    par = parents(doc)
    for s in doc.get("skins", []):
        joints = s["joints"]
        place = {j: k for k, j in enumerate(joints)}
        for k, j in enumerate(joints):
            pj = par.get(j)
            if pj is not None and pj in place:
                out.need(place[pj] < k, "%s: joint %s comes before its parent" %
                         (name, doc["nodes"][j].get("name")))
            else:
                out.need(k == 0, "%s: joint %s is a second root" % (name, doc["nodes"][j].get("name")))
        ibm = doc["accessors"][s["inverseBindMatrices"]]
        out.need(ibm["count"] == len(joints) and ibm["type"] == "MAT4",
                 "%s: one inverse bind matrix per joint" % name)


def check_clips(name, doc, binary, out):
    clips = {}
    for a in doc.get("animations", []):
        length = 0.0
        for ch in a["channels"]:
            s = a["samplers"][ch["sampler"]]
            times = [t[0] for t in read_accessor(doc, binary, s["input"])]
            out.need(all(b > t for t, b in zip(times, times[1:])),
                     "%s: clip %s has key times out of order" % (name, a["name"]))
            out.need(s.get("interpolation", "LINEAR") == "LINEAR", "%s: clip %s is not linear" % (name, a["name"]))
            vals = read_accessor(doc, binary, s["output"])
            out.need(len(vals) == len(times), "%s: clip %s keys and values differ" % (name, a["name"]))
            if ch["target"]["path"] == "rotation":
                out.need(all(abs(math.sqrt(sum(c * c for c in q)) - 1) < 1e-3 for q in vals),
                         "%s: clip %s has a rotation that is not unit" % (name, a["name"]))
            length = max(length, times[-1])
        clips[a["name"]] = length
    return clips


def table_clips(doc_path):
    """Clip names in the parameter table of the model notes."""
    names = []
    if not os.path.exists(doc_path):
        return names
    with open(doc_path, encoding="utf-8") as f:
        in_table = False
        for line in f:
            if line.startswith("| Parameter"):
                in_table = True
                continue
            if in_table and not line.startswith("|"):
                in_table = False
            if in_table:
                cells = [c.strip() for c in line.strip().strip("|").split("|")]
                if len(cells) >= 3:
                    names.extend(re.findall(r"`([A-Za-z0-9_]+)`", cells[2]))
    return names


def check_models(models, out):
    report = {}
    for f in sorted(os.listdir(models)):
        if not f.endswith(".glb"):
            continue
        path = os.path.join(models, f)
        try:
            doc, binary = read_glb(path)
        except ValueError as e:
            out.append(str(e))
            continue
        check_container(f, doc, binary, out)
        tris = check_meshes(f, doc, binary, out)
        check_skins(f, doc, binary, out)
        clips = check_clips(f, doc, binary, out)
        report[f] = (doc, tris, clips, binary)

    player = report.get("player.glb")
    if out.need(player is not None, "player.glb is missing"):
        doc, tris, clips, _ = player
        skin = doc["skins"][0] if doc.get("skins") else {"joints": []}
        names = [doc["nodes"][j].get("name") for j in skin["joints"]]
        out.need(len(names) >= 15, "player.glb: %d bones, at least 15 wanted" % len(names))
        for b in PLAYER_BONES:
            out.need(b in names, "player.glb: no bone %s" % b)
        out.need(1500 <= tris <= 4000, "player.glb: %d triangles, 1500 to 4000 wanted" % tris)
        meshes = [m["name"] for m in doc["meshes"]]
        out.need(meshes[:2] == ["player_body", "player_jersey"], "player.glb: meshes %s" % meshes)
        with open(os.path.join(ROOT, "content", "animations", "player.json"), encoding="utf-8") as f:
            states = [s["name"] for s in json.load(f)["states"]]
        for s in states:
            out.need(s in clips, "player.glb: no clip for the animator state %s" % s)
        table = table_clips(os.path.join(ROOT, "docs", "player-model.md"))
        out.need(len(table) > len(states), "docs/player-model.md: the clip table is missing")
        for c in table:
            out.need(c in clips, "player.glb: no clip %s from the table" % c)
        print("player.glb: %d bones, %d triangles, %d clips, %d table entries"
              % (len(names), tris, len(clips), len(table)))
    far = report.get("player_far.glb")
    if out.need(far is not None, "player_far.glb is missing") and player is not None:
        check_far(player, far, "player.glb", "player_far.glb", out)
    for h, f in zip(HAIR, FAR_HAIR):
        if out.need(h in report and f in report, "%s or %s is missing" % (h, f)):
            check_far(report[h], report[f], h, f, out)
    for h in HAIR + FAR_HAIR:
        if out.need(h in report, "%s is missing" % h):
            doc = report[h][0]
            node = doc["nodes"][doc["scenes"][0]["nodes"][0]]
            out.need(node.get("extras", {}).get("attachBone") == "head", "%s: no attach bone" % h)
            out.need(report[h][1] > 0, "%s: no triangles" % h)
    for b in BALLS:
        if out.need(b in report, "%s is missing" % b):
            doc, binary = report[b][0], report[b][3]
            prims = doc["meshes"][0]["primitives"]
            pts = [p for pr in prims for p in read_accessor(doc, binary, pr["attributes"]["POSITION"])]
            out.need(all(abs(math.sqrt(sum(c * c for c in p)) - 1.05) < 1e-4 for p in pts),
                     "%s: not a sphere of radius 1.05" % b)
            out.need(len(prims) >= 2, "%s: fewer than two colours" % b)


def check_far(full, far, full_name, far_name, out):
    """A far model: the full one's skeleton, meshes in the same order and
    materials, within the same bounds (to half a centimetre), at most half
    the triangles."""
    doc, tris = full[0], full[1]
    fdoc, ftris = far[0], far[1]
    bones = lambda d: [(d["nodes"][j].get("name"), d["nodes"][j].get("translation"))
                       for s in d.get("skins", []) for j in s["joints"]]
    out.need(bones(doc) == bones(fdoc), "%s: not the skeleton of %s" % (far_name, full_name))
    mats = lambda d: [d["materials"][m["primitives"][0]["material"]]["name"] for m in d["meshes"]]
    out.need(mats(doc) == mats(fdoc), "%s: materials %s, not those of %s" % (far_name, mats(fdoc), full_name))
    out.need(0 < ftris <= tris // 2, "%s: %d triangles against %d" % (far_name, ftris, tris))
    for m, fm in zip(doc["meshes"], fdoc["meshes"]):
        a = doc["accessors"][m["primitives"][0]["attributes"]["POSITION"]]
        fa = fdoc["accessors"][fm["primitives"][0]["attributes"]["POSITION"]]
        out.need(all(lo - 0.05 <= flo and fhi <= hi + 0.05 for lo, hi, flo, fhi
                     in zip(a["min"], a["max"], fa["min"], fa["max"])),
                 "%s: %s reaches outside %s" % (far_name, fm["name"], full_name))
    print("%s: %d triangles (%s: %d)" % (far_name, ftris, full_name, tris))


def check_regenerated(models, out):
    with tempfile.TemporaryDirectory() as tmp:
        for s in SCRIPTS:
            r = subprocess.run([sys.executable, os.path.join(HERE, s), tmp], capture_output=True, text=True)
            if not out.need(r.returncode == 0, "%s failed: %s" % (s, r.stderr.strip())):
                return
        for f in sorted(os.listdir(tmp)):
            committed = os.path.join(models, f)
            if not out.need(os.path.exists(committed), "%s is written but not committed" % f):
                continue
            with open(committed, "rb") as a, open(os.path.join(tmp, f), "rb") as b:
                out.need(a.read() == b.read(), "%s differs from what the scripts write" % f)


def main():
    args = sys.argv[1:]
    models = os.path.join(ROOT, "content", "models")
    if "--models" in args:
        models = args[args.index("--models") + 1]
    out = Problems()
    check_models(models, out)
    if "--regenerate" in args:
        check_regenerated(models, out)
    for p in out:
        print("FAIL " + p)
    if out:
        return 1
    print("all model files check out")
    return 0


if __name__ == "__main__":
    sys.exit(main())
