#!/usr/bin/env python3
"""Draws the reward overlay's prize pictures into content/Rewards/.

One medallion per prize: a disc in the prize's colour (gold points, red
hearts, orange double points, grey for nothing) on a dark rim, with white
marks: a star, a heart, two of either, or a question mark. Drawn with the
item icons' shapes, so both sets share one look. Standard library only:
run `python3 tools/icons/make_reward_icons.py` (`--check` only compares
with the committed pictures).
"""
import argparse
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_item_icons import ROOT, capsule, circle, compose, coverage, OUTLINE, polygon, star, union, write_or_check  # noqa: E402

OUT = ROOT / "content" / "Rewards"

# The overlay's plain colours for the same prizes (src/progression/RewardCenter.cpp).
NOTHING = (0.45, 0.48, 0.56)
GOLD = (0.98, 0.74, 0.16)
RED = (0.92, 0.18, 0.28)
ORANGE = (1.0, 0.58, 0.10)


def heart(cx, cy, r):
    """A heart about 2r wide and as tall, its point at the bottom."""
    lobe = r * 0.52
    top = cy - r * 0.42
    # The sides run from the lobes' outer edges, tangent-ish, down to the point.
    side = math.radians(42)
    lx, ly = cx - lobe * 0.9 - lobe * math.cos(side), top + lobe * math.sin(side)
    return union(circle(cx - lobe * 0.9, top, lobe), circle(cx + lobe * 0.9, top, lobe),
                 polygon([(lx, ly), (cx, top - lobe * 0.2), (2 * cx - lx, ly), (cx, cy + r * 0.98)]))


def arc(cx, cy, r, start, end, width):
    """A stroke along the circle from angle start to end (radians, clockwise on screen)."""
    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        lo, hi = start, end
        while a < lo:
            a += 2 * math.pi
        if a <= hi:
            return abs(math.hypot(x - cx, y - cy) - r) - width
        ends = [(cx + r * math.cos(t), cy + r * math.sin(t)) for t in (start, end)]
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width
    return d


DISC = circle(64, 64, 56)
QUESTION = union(arc(64, 46, 18, math.radians(170), math.radians(400), 7), capsule(64, 64, 64, 76, 7),
                 circle(64, 96, 8))

# File name: (colour, white marks on the disc).
DESIGNS = {
    "nothing": (NOTHING, QUESTION),
    "points": (GOLD, star(64, 67, 40, 17)),
    "points_2": (ORANGE, union(star(39, 67, 24, 10), star(89, 67, 24, 10))),
    "heart_1": (RED, heart(64, 66, 34)),
    "heart_2": (RED, union(heart(40, 68, 21), heart(88, 68, 21))),
}


def draw(color, marks):
    return compose(coverage(DISC, OUTLINE), coverage(DISC), coverage(lambda x, y: max(marks(x, y), DISC(x, y))),
                   color)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare with content/Rewards")
    args = parser.parse_args()
    wanted = {name + ".png": draw(*design) for name, design in DESIGNS.items()}
    write_or_check(OUT, wanted, args.check, "reward pictures", Path(__file__).name)


if __name__ == "__main__":
    main()
