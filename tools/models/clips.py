"""The player's animation clips as key poses.

A pose maps bone names to Euler angles in degrees (x, then y, then z, about
the parent's axes; every rest rotation is identity, so these are the
model's axes: +X the model's left, +Y up, +Z forward) and "hips_t" to an
offset of the hips from their rest place. Useful signs:
- spine, chest, neck, head: +x bends forward, +y turns to the left, -z leans left;
- an arm (hanging down): -x raises it forward (-90 level, -170 overhead),
  +z raises the left arm sideways (the right arm: -z), y swings a raised arm
  across (the left arm inward: -y);
- lowerArm: -x bends the elbow forward; shin: +x bends the knee;
- thigh: -x lifts the knee forward; foot: x tilts the toes (+ up).
Right-side poses are made as mirrors of left-side ones where they match.
"""

import math

BONE_NAMES = [
    "hips", "spine", "chest", "neck", "head",
    "shoulder_L", "upperArm_L", "lowerArm_L", "hand_L",
    "shoulder_R", "upperArm_R", "lowerArm_R", "hand_R",
    "thigh_L", "shin_L", "foot_L", "thigh_R", "shin_R", "foot_R",
]
LEG = 4.05  # thigh and shin, each about this long


def pose(*parts, **bones):
    """Later parts and keyword bones win."""
    out = {}
    for p in parts:
        out.update(p)
    out.update(bones)
    return out


def mirror(p):
    """The same pose with left and right swapped."""
    out = {}
    for k, v in p.items():
        if k == "hips_t":
            out[k] = (-v[0], v[1], v[2])
            continue
        k2 = k.replace("_L", "_X").replace("_R", "_L").replace("_X", "_R")
        out[k2] = (v[0], -v[1], -v[2])
    return out


def both(name, rot):
    """The same rotation on both sides, mirrored."""
    return {name + "_L": rot, name + "_R": (rot[0], -rot[1], -rot[2])}


def leg(side, lift, bend, spread=0.0, toe=None):
    """A leg with the thigh lifted `lift` degrees forward and the knee bent
    `bend`; the foot stays level unless `toe` is given."""
    s = 1.0 if side == "L" else -1.0
    foot = toe if toe is not None else (lift - bend)
    return {"thigh_" + side: (-lift, 0.0, s * spread), "shin_" + side: (bend, 0.0, 0.0),
            "foot_" + side: (foot, 0.0, -s * spread)}


def squat(angle, spread=6.0):
    """Both legs bent with the feet under the hips; the hips drop with them."""
    drop = 2 * LEG * (1 - math.cos(math.radians(angle)))
    return pose(leg("L", angle, 2 * angle, spread), leg("R", angle, 2 * angle, spread),
                hips_t=(0.0, -drop, 0.0))


def arms(l_up, l_side, l_elbow, l_swing=0.0, r=None):
    """Arm pose: forward raise, sideways raise, elbow bend, swing across."""
    p = {"upperArm_L": (-l_up, l_swing, l_side), "lowerArm_L": (-l_elbow, 0.0, 0.0)}
    if r is None:
        r = (l_up, l_side, l_elbow, l_swing)
    p["upperArm_R"] = (-r[0], -r[3], -r[1])
    p["lowerArm_R"] = (-r[2], 0.0, 0.0)
    return p


def loop(keys):
    """Keys with the first pose repeated at the end time."""
    return keys


REST = {}
STAND = pose(arms(5, 8, 10), leg("L", 0, 2, 3), leg("R", 0, 2, 3))
READY = pose(squat(30, 8), arms(40, 14, 55), spine=(18, 0, 0), chest=(8, 0, 0), head=(-22, 0, 0))


def clip_idle():
    a = READY
    b = pose(squat(34, 8), arms(44, 14, 58), spine=(19, 0, 0), chest=(8, 0, 0), head=(-22, 0, 0))
    return ("Idle", [(0.0, a), (1.0, b), (2.0, a)])


def all_clips():
    return [
        ("Rest", [(0.0, REST), (1.0, REST)]),
        clip_idle(),
    ]
