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
        if not isinstance(v, tuple):
            out[k] = v
            continue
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
    if len(r) == 3:
        r = tuple(r) + (0.0,)
    p["upperArm_R"] = (-r[0], -r[3], -r[1])
    p["lowerArm_R"] = (-r[2], 0.0, 0.0)
    return p


def stance(lL, bL, sL, lR, bR, sR, drop, toeL=None, toeR=None):
    """Each leg on its own, with the hips dropped by `drop`."""
    return pose(leg("L", lL, bL, sL, toeL), leg("R", lR, bR, sR, toeR), hips_t=(0.0, -drop, 0.0))


def cycle(keys, length):
    """Keys at even spacing over `length`, the first repeated at the end."""
    n = len(keys)
    return [(length * i / n, k) for i, k in enumerate(keys)] + [(length, keys[0])]


def mirror_keys(keys):
    return [(t, mirror(p)) for t, p in keys]


# --- the poses the clips are built from -------------------------------------------

REST = {}
STAND = pose(arms(6, 8, 12), leg("L", 0, 3, 3), leg("R", 0, 3, 3))
READY_ARMS = arms(40, 14, 60)
READY = pose(squat(30, 8), READY_ARMS, spine=(18, 0, 0), chest=(8, 0, 0), head=(-24, 0, 0))
# The forearm pass: straight arms forward and down, hands together.
PLATFORM = {"upperArm_L": (-55, -16, 0), "lowerArm_L": (-4, 0, 0), "hand_L": (0, 0, -10),
            "upperArm_R": (-55, 16, 0), "lowerArm_R": (-4, 0, 0), "hand_R": (0, 0, 10),
            "shoulder_L": (0, -8, 0), "shoulder_R": (0, 8, 0)}
DIG_LOW = pose(squat(42, 13), PLATFORM, spine=(28, 0, 0), chest=(6, 0, 0), head=(-30, 0, 0))
# Two hands above the forehead, elbows out, wrists back.
SET_HANDS = {"upperArm_L": (-125, -10, 22), "lowerArm_L": (-85, 0, 0), "hand_L": (55, 0, 0),
             "upperArm_R": (-125, 10, -22), "lowerArm_R": (-85, 0, 0), "hand_R": (55, 0, 0),
             "head": (-18, 0, 0)}
# The hitting arm (right): drawn back behind the head, at the ball, through.
HIT_COCK = {"upperArm_R": (10, 0, -140), "lowerArm_R": (105, 0, 0), "chest": (-8, -28, 0),
            "spine": (-10, -10, 0), "upperArm_L": (-155, 0, 10), "lowerArm_L": (-10, 0, 0),
            "head": (-15, 20, 0)}
HIT_CONTACT = {"upperArm_R": (-165, 0, -8), "lowerArm_R": (-4, 0, 0), "hand_R": (-20, 0, 0),
               "chest": (12, 12, 0), "spine": (6, 4, 0), "upperArm_L": (-60, -10, 10),
               "lowerArm_L": (-60, 0, 0), "head": (-20, 0, 0)}
HIT_THROUGH = {"upperArm_R": (-45, 35, 0), "lowerArm_R": (-25, 0, 0), "chest": (20, 25, 0),
               "spine": (10, 5, 0), "upperArm_L": (15, 0, 12), "lowerArm_L": (-30, 0, 0),
               "head": (-10, 0, 0)}
AIR_LEGS = stance(25, 45, 4, 12, 40, 4, 0.0, -25, -25)
TAKEOFF_LEGS = stance(-4, 6, 3, -4, 6, 3, -0.6, -35, -35)
ARMS_BACK = arms(-60, 10, 15)
HANDS_ON_HIPS = {"upperArm_L": (12, 0, 40), "lowerArm_L": (0, 0, -100), "hand_L": (0, 0, -20),
                 "upperArm_R": (12, 0, -40), "lowerArm_R": (0, 0, 100), "hand_R": (0, 0, 20)}
BLOCK_HANDS = {"upperArm_L": (-55, 0, 18), "lowerArm_L": (-95, 0, 0), "hand_L": (20, 0, 0),
               "upperArm_R": (-55, 0, -18), "lowerArm_R": (-95, 0, 0), "hand_R": (20, 0, 0)}
BLOCK_UP = {"upperArm_L": (-168, 0, 6), "lowerArm_L": (-4, 0, 0), "hand_L": (-25, 0, 0),
            "upperArm_R": (-168, 0, -6), "lowerArm_R": (-4, 0, 0), "hand_R": (-25, 0, 0),
            "shoulder_L": (0, 0, 10), "shoulder_R": (0, 0, -10), "head": (8, 0, 0)}
KNEEL = pose(stance(0, 90, 6, 0, 90, 6, 4.85, 60, 60), spine=(20, 0, 0), head=(-15, 0, 0))


# --- the clips ------------------------------------------------------------------

def idle():
    a = READY
    b = pose(squat(34, 8), arms(44, 14, 62), spine=(19, 0, 0), chest=(9, 0, 0), head=(-24, 0, 0))
    return [(0.0, a), (1.0, b), (2.0, a)]


def walk_forward():
    # A quick run: knees up, arms swinging against the legs.
    lean = {"spine": (14, 0, 0), "head": (-12, 0, 0)}
    contact = pose(stance(40, 25, 2, -22, 45, 2, 0.6), arms(-30, 10, 55, r=(40, 10, 80)), lean,
                   chest=(0, -8, 0))
    passing = pose(stance(5, 20, 2, 35, 95, 2, 0.2), arms(10, 10, 70, r=(5, 10, 70)), lean)
    return cycle([contact, passing, mirror(contact), mirror(passing)], 1.0)


def walk_back():
    # Short backward steps in a ready posture, looking ahead.
    base = pose(READY_ARMS, spine=(10, 0, 0), head=(-14, 0, 0))
    a = pose(base, stance(10, 40, 6, 35, 45, 6, 1.0))
    b = pose(base, stance(-10, 45, 6, 30, 80, 6, 0.7))
    return cycle([a, b, mirror(a), mirror(b)], 1.0)


def walk_right():
    # Side shuffle toward her right (the model's -X): step out, close up.
    base = pose(READY_ARMS, spine=(16, 0, 0), chest=(6, 0, 0), head=(-22, 0, 0))
    wide = pose(base, stance(28, 56, 15, 28, 56, 15, 1.3))
    trail = pose(base, stance(35, 75, 6, 26, 52, 15, 1.1))
    close = pose(base, stance(28, 56, 3, 28, 56, 3, 1.1))
    lead = pose(base, stance(26, 52, 3, 35, 75, 9, 1.1))
    return cycle([wide, trail, close, lead], 1.0)


# The ball rests on the left palm at her side, chest high, where the game
# holds it (the template's L_Hand anchor, about (2.5, 10, 1.5) here).
BALL_HAND = {"upperArm_L": (19, 0, 9), "lowerArm_L": (-136, 0, 0), "hand_L": (-10, 0, 0)}


def serve_hold():
    p = pose(STAND, leg("L", 8, 10, 3), leg("R", -8, 10, 3), BALL_HAND,
             {"upperArm_R": (-10, 0, -8), "lowerArm_R": (-25, 0, 0)},
             spine=(4, 0, 0), head=(-6, 0, 0))
    q = pose(p, spine=(6, 0, 0), chest=(3, 0, 0))
    return [(0.0, p), (0.5, q), (1.0, p)]


def serve_standing():
    hold = serve_hold()[0][1]
    feet = pose(leg("L", 8, 10, 3), leg("R", -8, 10, 3))
    dip = pose(hold, {"upperArm_L": (10, 0, 9), "lowerArm_L": (-120, 0, 0),
                      "upperArm_R": (-10, 0, -20), "lowerArm_R": (-30, 0, 0)})
    toss = pose(feet, {"upperArm_L": (-150, 0, 8), "lowerArm_L": (-5, 0, 0),
                       "upperArm_R": (0, 0, -90), "lowerArm_R": (60, 0, 0)},
                chest=(-4, -15, 0), head=(-25, 0, 0))
    cock = pose(feet, HIT_COCK, head=(-30, 15, 0))
    contact = pose(feet, HIT_CONTACT)
    through = pose(feet, HIT_THROUGH, leg("R", 10, 15, 3))
    return [(0.0, hold), (0.6, dip), (0.8, toss), (1.6, cock), (2.1, cock),
            (2.25, contact), (2.5, through)]


def serve_jump():
    hold = pose(serve_hold()[0][1], spine=(8, 0, 0))
    dip = pose(hold, squat(15, 4), {"upperArm_L": (10, 0, 9), "lowerArm_L": (-120, 0, 0)},
               spine=(14, 0, 0))
    toss = pose(stance(0, 5, 3, -10, 10, 3, 0.0, -20, -20),
                {"upperArm_L": (-160, 0, 6), "lowerArm_L": (-5, 0, 0),
                 "upperArm_R": (-70, 0, -10), "lowerArm_R": (-20, 0, 0)},
                head=(-30, 0, 0), spine=(-4, 0, 0))
    step1 = pose(stance(40, 40, 3, -20, 35, 3, 0.6), arms(-35, 10, 15), spine=(18, 0, 0),
                 head=(-25, 0, 0))
    step2 = pose(stance(-10, 40, 5, 45, 75, 5, 1.2), ARMS_BACK, spine=(28, 0, 0), head=(-30, 0, 0))
    return [(0.0, hold), (0.8, hold), (0.92, dip), (1.05, toss), (1.35, step1), (1.7, step2)]


def dive_forward(reach=3.5, pancake=False):
    lunge = pose(squat(40, 10), arms(80, 10, 10, -20), spine=(40, 0, 0), head=(-30, 0, 0))
    launch = pose(stance(10, 20, 4, -20, 10, 4, 0.0, -30, -30), arms(160, 12, 5),
                  hips=(50, 0, 0), hips_t=(0.0, -3.2, reach * 0.4), spine=(10, 0, 0),
                  neck=(-25, 0, 0), head=(-30, 0, 0), air=True)
    flat_arms = arms(170, 20, 4) if not pancake else arms(175, 4, 0, r=(60, 60, 20))
    slide = pose(stance(-8, 12, 5, -8, 25, 5, 0.0, -40, -40), flat_arms,
                 hips=(86, 0, 0), hips_t=(0.0, -8.2, reach), spine=(-6, 0, 0),
                 neck=(-30, 0, 0), head=(-35, 0, 0))
    slid = pose(slide, stance(-8, 45, 8, -8, 60, 8, 0.0, -40, -40), hips_t=(0.0, -8.2, reach + 0.4))
    rise = pose(KNEEL, arms(30, 12, 30), hips_t=(0.0, -4.85, reach * 0.6))
    return [(0.0, lunge), (0.25, launch), (0.5, slide), (1.0, slid), (1.3, rise)]


def dive_side():
    # Thrown to her left (the model's +X), landing on the side, left arm out.
    lunge = pose(stance(20, 40, 30, 30, 50, 4, 1.2), arms(70, 40, 10, r=(70, 10, 30, -30)),
                 spine=(30, 0, -15), head=(-20, 0, 0))
    launch = pose(stance(0, 15, 20, 0, 20, 5, 0.0, -30, -30),
                  {"upperArm_L": (-20, 0, 150), "lowerArm_L": (-5, 0, 0),
                   "upperArm_R": (-60, 30, 0), "lowerArm_R": (-30, 0, 0)},
                  hips=(10, 0, -45), hips_t=(1.2, -3.5, 0.0), spine=(5, 0, -10), head=(0, 0, 15), air=True)
    slide = pose(stance(0, 20, 10, 5, 35, 5, 0.0, -30, -30),
                 {"upperArm_L": (-30, 0, 170), "lowerArm_L": (0, 0, 0), "hand_L": (0, 0, 10),
                  "upperArm_R": (-80, 40, 0), "lowerArm_R": (-30, 0, 0)},
                 hips=(10, 0, -84), hips_t=(2.5, -8.0, 0.4), spine=(0, 0, -4), neck=(0, 0, 20),
                 head=(-5, 0, 20))
    slid = pose(slide, hips_t=(2.9, -8.0, 0.5))
    rise = pose(KNEEL, arms(30, 20, 30), hips=(0, 0, -10), hips_t=(2.5, -4.85, 0.4))
    return [(0.0, lunge), (0.25, launch), (0.5, slide), (1.0, slid), (1.3, rise)]


def dive_lost():
    # Too late: a lunge that ends on the knees and then flat, missing.
    lunge = pose(squat(40, 10), arms(70, 10, 10, -20), spine=(40, 0, 0), head=(-25, 0, 0))
    knees = pose(KNEEL, arms(70, 12, 10, -15), spine=(50, 0, 0), hips_t=(0.0, -4.85, 1.0))
    down = pose(stance(-5, 50, 6, -5, 60, 6, 0.0, 10, 10), arms(140, 25, 20),
                hips=(82, 0, 0), hips_t=(0.0, -8.0, 2.5), spine=(20, 0, 0), head=(-20, 0, 0))
    flat = pose(down, head=(10, 0, 0), neck=(10, 0, 0))
    return [(0.0, lunge), (0.35, knees), (0.7, down), (1.3, flat)]


def reflex_bump():
    jab = pose(squat(36, 10), PLATFORM, {"upperArm_L": (-72, -16, 0), "upperArm_R": (-72, 16, 0)},
               spine=(22, 0, 0), head=(-25, 0, 0))
    return [(0.0, READY), (0.08, jab), (0.2, jab)]


def dig_ready():
    # Low pass posture on busy feet: small quick steps, so it reads both
    # while running in and while waiting under the ball.
    upper = {k: v for k, v in DIG_LOW.items() if not k.startswith(("thigh", "shin", "foot", "hips"))}
    down = pose(upper, squat(42, 13))
    step = pose(upper, stance(52, 100, 13, 40, 80, 13, 0.0))
    return cycle([down, step, down, mirror(step)], 1.0)


def dig_reaction(kind):
    if kind == 2:
        # A steady platform pass: the legs push up under the ball.
        up = pose(squat(24, 10), PLATFORM, {"upperArm_L": (-80, -16, 0), "upperArm_R": (-80, 16, 0)},
                  spine=(14, 0, 0), head=(-25, 0, 0))
        return [(0.0, DIG_LOW), (0.2, up), (0.75, pose(up, squat(26, 10)))]
    if kind == 3:
        # A lunge forward on the left leg.
        lunge = pose(stance(60, 85, 8, -15, 40, 8, 2.0), PLATFORM, spine=(35, 0, 0), head=(-35, 0, 0))
        up = pose(lunge, {"upperArm_L": (-75, -16, 0), "upperArm_R": (-75, 16, 0)})
        return [(0.0, lunge), (0.25, up), (0.75, pose(up, stance(40, 70, 8, 0, 50, 8, 1.6)))]
    if kind == 4:
        # Very low: the knees go wide and the platform scoops.
        deep = pose(squat(55, 17), PLATFORM, {"upperArm_L": (-38, -16, 0), "upperArm_R": (-38, 16, 0)},
                    spine=(38, 0, 0), head=(-38, 0, 0))
        scoop = pose(deep, {"upperArm_L": (-62, -16, 0), "upperArm_R": (-62, 16, 0)})
        return [(0.0, deep), (0.2, scoop), (0.75, pose(DIG_LOW))]
    # 5: a reflex dig, the arms flick up and the weight rocks back.
    flick = pose(squat(30, 12), PLATFORM, {"upperArm_L": (-100, -14, 0), "upperArm_R": (-100, 14, 0)},
                 spine=(6, 0, 0), head=(-10, 0, 0))
    rock = pose(flick, hips_t=(0.0, flick["hips_t"][1] - 0.3, -0.4), spine=(0, 0, 0))
    return [(0.0, DIG_LOW), (0.1, flick), (0.4, rock), (0.75, READY)]


def spike(variant):
    approach = pose(stance(30, 45, 5, 20, 60, 5, 1.2), arms(-35, 10, 15), spine=(30, 0, 0),
                    head=(-30, 0, 0))
    load = pose(squat(45, 7), ARMS_BACK, spine=(40, 0, 0), head=(-35, 0, 0))
    takeoff = pose(TAKEOFF_LEGS, arms(160, 10, 10, r=(150, 10, 20)), spine=(-5, 0, 0), head=(-20, 0, 0))
    if variant == 1:
        cock = pose(AIR_LEGS, HIT_COCK, air=True)
    else:
        # More twist and tucked legs: a cross-court swing.
        cock = pose(stance(35, 75, 6, 30, 80, 6, 0.0, -20, -20), HIT_COCK,
                    chest=(-10, -45, 0), spine=(-14, -15, 0), head=(-15, 35, 0), air=True)
    return [(0.0, approach), (0.3, load), (0.55, takeoff), (0.75, cock), (1.0, cock)]


def air():
    # Right after the action: the arms come through and down, the legs
    # get ready for the landing.
    high = pose(stance(15, 30, 4, 10, 30, 4, 0.0, -25, -25), HIT_CONTACT, air=True)
    through = pose(stance(20, 40, 5, 15, 40, 5, 0.0, -20, -20), HIT_THROUGH, air=True)
    ready = pose(stance(28, 45, 6, 24, 45, 6, 0.0, -15, -15), arms(30, 20, 30),
                 spine=(12, 0, 0), head=(-12, 0, 0), air=True)
    return [(0.0, high), (0.2, through), (0.5, ready), (1.0, ready)]


def landing(kind):
    settle = pose(squat(25, 8), READY_ARMS, spine=(15, 0, 0), head=(-18, 0, 0))
    if kind == 1:
        hit = pose(squat(32, 8), arms(35, 15, 30), spine=(22, 0, 0), head=(-18, 0, 0))
        deep = pose(squat(45, 9), arms(25, 18, 30), spine=(32, 0, 0), head=(-22, 0, 0))
        return [(0.0, hit), (0.15, deep), (0.5, settle)]
    if kind == 2:
        # Down on the left foot first, arms out for balance.
        one = pose(stance(8, 20, 6, 45, 85, 6, 0.4), arms(10, 55, 20), spine=(10, 0, -6))
        both_down = pose(squat(40, 9), arms(20, 35, 25), spine=(26, 0, 0), head=(-20, 0, 0))
        return [(0.0, one), (0.18, both_down), (0.5, settle)]
    # 3: a deep landing, the right hand near the floor.
    hit = pose(squat(35, 10), arms(30, 30, 20), spine=(25, 0, 0))
    deep = pose(squat(58, 12), {"upperArm_R": (-35, 15, -10), "lowerArm_R": (-5, 0, 0),
                                "upperArm_L": (-20, 0, 45), "lowerArm_L": (-25, 0, 0)},
                spine=(45, 0, 0), head=(-30, 0, 0))
    return [(0.0, hit), (0.2, deep), (0.5, settle)]


def set_jump():
    run = pose(stance(20, 35, 5, 10, 40, 5, 0.6), arms(40, 10, 40), spine=(12, 0, 0), head=(-20, 0, 0))
    load = pose(squat(35, 6), SET_HANDS, {"upperArm_L": (-100, -10, 20), "upperArm_R": (-100, 10, -20)},
                spine=(15, 0, 0))
    up = pose(TAKEOFF_LEGS, SET_HANDS, spine=(-4, 0, 0))
    high = pose(up, air=True)
    push = pose(high, {"upperArm_L": (-150, -8, 18), "lowerArm_L": (-45, 0, 0),
                       "upperArm_R": (-150, 8, -18), "lowerArm_R": (-45, 0, 0)})
    return [(0.0, run), (0.3, load), (0.5, up), (0.7, high), (0.8, push)]


def set_low():
    under = pose(squat(25, 8), arms(50, 15, 60), spine=(10, 0, 0), head=(-15, 0, 0))
    ready = pose(squat(32, 8), SET_HANDS, spine=(4, 0, 0))
    push = pose(squat(18, 8), SET_HANDS, {"upperArm_L": (-155, -8, 16), "lowerArm_L": (-40, 0, 0),
                                         "upperArm_R": (-155, 8, -16), "lowerArm_R": (-40, 0, 0)})
    return [(0.0, under), (0.3, ready), (0.6, ready), (0.8, push)]


def setter_attack(value):
    load = pose(squat(35, 6), SET_HANDS, spine=(12, 0, 0))
    up = pose(TAKEOFF_LEGS, SET_HANDS, spine=(-4, 0, 0))
    high = pose(up, air=True)
    if value == 1:
        return [(0.0, load), (0.3, up), (0.8, high)]
    # 2: the net on her right: the right hand pushes the ball over to the
    # right (the model's -X); 3 is the same to the left.
    dump = pose(stance(20, 40, 6, 15, 40, 6, 0.0, -25, -25),
                {"upperArm_R": (-20, 0, -160), "lowerArm_R": (0, 0, 0), "hand_R": (0, 0, -25),
                 "upperArm_L": (-40, 0, 15), "lowerArm_L": (-50, 0, 0)},
                spine=(0, 0, 8), chest=(0, 0, 8), head=(-10, 0, 15), air=True)
    # Already in the air when the value is set.
    keys = [(0.0, high), (0.3, dump), (0.8, dump)]
    return keys if value == 2 else mirror_keys(keys)


def block():
    ready = pose(squat(35, 8), BLOCK_HANDS, spine=(10, 0, 0), head=(-10, 0, 0))
    up = pose(TAKEOFF_LEGS, BLOCK_UP, spine=(2, 0, 0))
    high = pose(stance(5, 15, 4, 5, 15, 4, 0.0, -35, -35), BLOCK_UP, spine=(6, 0, 0), chest=(6, 0, 0),
                air=True)
    return [(0.0, ready), (0.25, ready), (0.4, up), (0.55, high), (0.8, high)]


def decoy_run():
    step = pose(stance(30, 45, 5, 10, 55, 5, 1.0), arms(40, 10, 20), spine=(18, 0, 0), head=(-22, 0, 0))
    load = pose(squat(42, 7), ARMS_BACK, spine=(36, 0, 0), head=(-32, 0, 0))
    return [(0.0, step), (0.5, load), (1.0, step)]


def decoy_air():
    up = pose(TAKEOFF_LEGS, arms(160, 10, 10, r=(155, 10, 15)), spine=(-4, 0, 0), head=(-20, 0, 0),
              air=True)
    fake = pose(AIR_LEGS, HIT_COCK, air=True)
    return [(0.0, up), (0.3, fake), (0.6, fake)]


def celebrate_spot(value):
    base = pose(squat(12, 6), spine=(4, 0, 0))
    if value in (4, 5):
        # A fist pump with the right (4) or left (5) arm.
        up = pose(base, {"upperArm_R": (-70, 0, -25), "lowerArm_R": (-125, 0, 0),
                         "upperArm_L": (-10, 0, 12), "lowerArm_L": (-30, 0, 0)}, head=(-10, 0, 0))
        down = pose(squat(24, 7), {"upperArm_R": (-15, 10, -12), "lowerArm_R": (-135, 0, 0),
                                   "upperArm_L": (-10, 0, 12), "lowerArm_L": (-30, 0, 0)},
                    spine=(14, 0, 0), chest=(8, -10, 0), head=(-22, 0, 0))
        keys = cycle([up, down, up, down], 2.0)
        return keys if value == 4 else mirror_keys(keys)
    if value == 6:
        # Both arms up in a V.
        a = pose(base, arms(20, 150, 10), head=(-25, 0, 0), spine=(-6, 0, 0))
        b = pose(a, arms(25, 138, 20), hips_t=(0.0, -0.5, 0.0))
        return cycle([a, b, a, b], 2.0)
    if value == 7:
        # Clapping.
        apart = pose(base, {"upperArm_L": (-65, -10, 10), "lowerArm_L": (-50, 0, 0),
                            "upperArm_R": (-65, 10, -10), "lowerArm_R": (-50, 0, 0)}, head=(-8, 0, 0))
        clap = pose(base, {"upperArm_L": (-70, -27, 0), "lowerArm_L": (-35, 0, 0), "hand_L": (0, 0, -20),
                           "upperArm_R": (-70, 27, 0), "lowerArm_R": (-35, 0, 0), "hand_R": (0, 0, 20)},
                    head=(-8, 0, 0))
        return cycle([apart, clap] * 4, 2.0)
    if value == 8:
        # Hopping on the spot, arms thrown up.
        crouch = pose(squat(32, 6), arms(10, 20, 40), spine=(15, 0, 0))
        hop = pose(TAKEOFF_LEGS, arms(30, 150, 10), hips_t=(0.0, 1.2, 0.0), head=(-20, 0, 0), air=True)
        return cycle([crouch, hop, crouch, hop], 2.0)
    if value == 9:
        # Pointing at the sky, the other hand on the hip, swaying.
        a = pose(base, {"upperArm_R": (-175, 0, -5), "lowerArm_R": (-5, 0, 0),
                        "upperArm_L": HANDS_ON_HIPS["upperArm_L"], "lowerArm_L": HANDS_ON_HIPS["lowerArm_L"]},
                 spine=(0, 0, 6), head=(-25, 0, 0))
        b = pose(a, spine=(0, 0, -6), hips_t=(0.0, -0.3, 0.0))
        return cycle([a, b], 2.0)
    # 10: "yes!": fists pulled down in a crouch, then up.
    yes = pose(squat(34, 9), {"upperArm_L": (-25, -10, 20), "lowerArm_L": (-120, 0, 0),
                              "upperArm_R": (-25, 10, -20), "lowerArm_R": (-120, 0, 0)},
               spine=(20, 0, 0), head=(-25, 0, 0))
    tall = pose(STAND, arms(10, 140, 60), head=(-20, 0, 0))
    return cycle([yes, tall], 2.0)


def celebrate_huddle(value):
    if value == 1:
        # Leaning in with the arms round the team-mates' shoulders.
        a = pose(squat(14, 8), {"upperArm_L": (-40, 0, 75), "lowerArm_L": (-40, 0, 0),
                                "upperArm_R": (-40, 0, -75), "lowerArm_R": (-40, 0, 0)},
                 spine=(28, 0, 0), chest=(8, 0, 0), head=(5, 0, 0))
        b = pose(a, squat(20, 8), spine=(30, 0, 0))
        return cycle([a, b], 1.0)
    # 2: high fives in the huddle.
    up = pose(squat(10, 6), {"upperArm_R": (-150, 0, -20), "lowerArm_R": (-15, 0, 0), "hand_R": (-20, 0, 0),
                             "upperArm_L": (-10, 0, 10), "lowerArm_L": (-30, 0, 0)}, head=(-15, 0, 0))
    slap = pose(up, {"upperArm_R": (-120, 0, -15), "lowerArm_R": (-5, 0, 0)}, spine=(6, 0, 0))
    return cycle([up, slap], 1.0)


def anthem(value):
    if value == 1:
        # Standing tall, the right hand on the chest.
        a = pose(STAND, {"upperArm_R": (-12, 48, 0), "lowerArm_R": (-108, 0, 0), "hand_R": (0, 0, -10),
                         "upperArm_L": (-4, 0, 6), "lowerArm_L": (-8, 0, 0)}, head=(-2, 0, 0))
        b = pose(a, chest=(-2, 0, 0), head=(-4, 0, 0))
        return [(0.0, a), (1.5, b), (3.0, a)]
    # 2: standing, the hands clasped in front.
    a = pose(STAND, {"upperArm_L": (-18, -28, 0), "lowerArm_L": (-40, 0, 0), "hand_L": (0, 0, -15),
                     "upperArm_R": (-18, 28, 0), "lowerArm_R": (-40, 0, 0), "hand_R": (0, 0, 15)},
             head=(4, 0, 0))
    b = pose(a, chest=(-2, 0, 0), head=(2, 0, 0))
    return [(0.0, a), (1.5, b), (3.0, a)]


def idle_front(value):
    if value == 1:
        # At the net: hands up ready to block, bouncing on the toes.
        a = pose(squat(20, 9), BLOCK_HANDS, spine=(6, 0, 0), head=(-6, 0, 0))
        b = pose(squat(26, 9), BLOCK_HANDS, spine=(8, 0, 0), head=(-8, 0, 0))
        return cycle([a, b], 1.0)
    # 2: waiting with the hands on the hips, a small sway.
    a = pose(STAND, HANDS_ON_HIPS, leg("L", 0, 5, 6), leg("R", 0, 5, 6), spine=(0, 0, 3))
    b = pose(a, spine=(0, 0, -3))
    return cycle([a, b], 1.0)


def tired(level):
    if level == 1:
        a = pose(STAND, HANDS_ON_HIPS, leg("L", 0, 6, 7), leg("R", 0, 6, 7), spine=(8, 0, 0),
                 head=(12, 0, 0))
        b = pose(a, chest=(-5, 0, 0), head=(6, 0, 0))
        return cycle([a, b], 1.0)
    bend = 40 if level == 2 else 58
    knees = {"upperArm_L": (-38, -8, 5), "lowerArm_L": (-10, 0, 0),
             "upperArm_R": (-38, 8, -5), "lowerArm_R": (-10, 0, 0)}
    a = pose(squat(22, 9), knees, spine=(bend, 0, 0), chest=(10, 0, 0),
             head=(-20 if level == 2 else 0, 0, 0))
    b = pose(a, chest=(4, 0, 0), hips_t=(0.0, a["hips_t"][1] - 0.15, 0.0))
    return cycle([a, b], 1.0)


def disappointed():
    # Hands on the head, looking down.
    a = pose(STAND, {"upperArm_L": (-50, 0, 115), "lowerArm_L": (0, 0, 105),
                     "upperArm_R": (-50, 0, -115), "lowerArm_R": (0, 0, -105)},
             spine=(6, 0, 0), head=(22, 0, 0))
    b = pose(a, head=(28, 0, 0), chest=(4, 0, 0))
    return [(0.0, a), (1.0, b), (2.0, a)]


# --- names ----------------------------------------------------------------------

def named():
    """Clip name -> keys, in the order written to the file."""
    walk_r = walk_right()
    return [
        ("Idle", idle()),
        ("Walk_Forward", walk_forward()),
        ("Walk_Back", walk_back()),
        ("Walk_Right", walk_r),
        ("Walk_Left", mirror_keys(walk_r)),
        ("Serve_Hold", serve_hold()),
        ("Serve_Standing", serve_standing()),
        ("Serve_Jump", serve_jump()),
        ("Dive", dive_forward()),
        ("Dive_2", dive_side()),
        ("Dive_3", mirror_keys(dive_side())),
        ("Dive_4", dive_forward(reach=5.5, pancake=True)),
        ("Dive_5", dive_lost()),
        ("Reflex_Bump", reflex_bump()),
        ("Dig_Ready", dig_ready()),
        ("Dig_Reaction", dig_reaction(2)),
        ("Dig_Reaction_3", dig_reaction(3)),
        ("Dig_Reaction_4", dig_reaction(4)),
        ("Dig_Reaction_5", dig_reaction(5)),
        ("Spike", spike(1)),
        ("Spike_2", spike(2)),
        ("Setter_Attack", setter_attack(1)),
        ("Setter_Attack_2", setter_attack(2)),
        ("Setter_Attack_3", setter_attack(3)),
        ("Set_Jump", set_jump()),
        ("Set_Low", set_low()),
        ("Block", block()),
        ("Decoy_Run", decoy_run()),
        ("Decoy_Air", decoy_air()),
        ("Air", air()),
        ("Landing", landing(1)),
        ("Landing_2", landing(2)),
        ("Landing_3", landing(3)),
        ("Celebrate_Spot", celebrate_spot(4)),
        ("Celebrate_Spot_5", celebrate_spot(5)),
        ("Celebrate_Spot_6", celebrate_spot(6)),
        ("Celebrate_Spot_7", celebrate_spot(7)),
        ("Celebrate_Spot_8", celebrate_spot(8)),
        ("Celebrate_Spot_9", celebrate_spot(9)),
        ("Celebrate_Spot_10", celebrate_spot(10)),
        ("Celebrate_Huddle", celebrate_huddle(1)),
        ("Celebrate_Huddle_2", celebrate_huddle(2)),
        ("National_Anthem", anthem(1)),
        ("National_Anthem_2", anthem(2)),
        ("Idle_Front", idle_front(1)),
        ("Idle_Front_2", idle_front(2)),
        ("Tired", tired(1)),
        ("Tired_2", tired(2)),
        ("Tired_3", tired(3)),
        ("Disappointed", disappointed()),
        ("Rest", [(0.0, REST), (1.0, REST)]),
    ]


# Clips with a hitting hand; a left-handed player takes the mirror.
HANDED = ["Serve_Standing", "Serve_Jump", "Spike", "Spike_2", "Air", "Decoy_Air"]


def all_clips():
    clips = named()
    by_name = dict(clips)
    for name in HANDED:
        clips.append((name + "_LeftHanded", mirror_keys(by_name[name])))
    return clips
