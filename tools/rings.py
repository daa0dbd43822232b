"""Writes the templates of the tower's eight rings: rings.py <assets> <generated assets>."""

import json
import math
import sys
from pathlib import Path

# `radius` is the least reach at any angle, and leaves room for the ball, which is 3 from the axis.
RINGS = {
    "Triangle": {"count": 3, "radius": 3.75, "corner": 0.42},
    "Quadrilateral": {"count": 4, "radius": 3.95, "corner": 0.22},
    "Pentagon": {"count": 5, "radius": 4.15},
    "Hexagon": {"count": 6, "radius": 4.25},
    "Octagon": {"count": 8, "radius": 4.35},
    "Decagon": {"count": 10, "radius": 4.45},
    "Circle": {"count": 8, "radius": 4.6, "outline": "circle"},
    "Huaban": {"count": 8, "radius": 3.9, "outline": "flower", "bulge": 1.0},
}

# How far from the axis a piece has its pivot, about which it pops and tumbles.
PIVOT = 2.6

# Nearer to the axis than this, a ring is always hidden by the one above it.
HIDDEN = 2.1


def piece(ring, index):
    turn = 360 * index / ring["count"]
    x, z = (round(PIVOT * along(math.radians(turn)), 4) for along in (math.sin, math.cos))
    wedge = {"shape": "piece", **ring, "height": 0.5, "bevel": 0.1, "euler": [0, turn, 0], "offset": [-x, 0, -z]}
    # Every piece stands upright in its mesh and is laid flat by the same turn, which its cut halves get too.
    whole, outside = ({"shape": "group", "parts": [part], "euler": [90, 0, 0]}
                      for part in (wedge, {**wedge, "hollow": HIDDEN}))
    covered = {"mesh": outside, "facing": [x, -z, 0], "behind": 75 - 180 / ring["count"]}
    return {
        "base": "Game/Prop/Piece",
        "name": f"piece{index}",
        "position": [x, 0, z],
        "components": {"MeshRenderer": {"mesh": whole, "whenCovered": covered}},
    }


if __name__ == "__main__":
    folder = Path(sys.argv[2]) / "Game" / "Prop"
    folder.mkdir(parents=True, exist_ok=True)
    for name, ring in RINGS.items():
        template = {"components": {"Block": {}}, "children": [piece(ring, i) for i in range(ring["count"])]}
        (folder / f"{name}.json").write_text(json.dumps(template) + "\n")
