"""Writes the level documents from the table in levels.txt: levels.py <assets> <generated assets>."""

import json
import sys
from pathlib import Path

# In the order of their keys.
SHAPES = ["triangle", "square", "pentagon", "hexagon", "octagon", "decagon", "circle", "flower"]

# The ball feels the same in every level. It must fall less than a ring's spacing in one step, and a positive
# `rad` would hide it behind the pillar.
FEEL = {"angle": 1, "rad": -3, "bumpheight": 0.4, "blockdownspeed": 0.004, "pushdownspeed": 0.3}


def document(shape, spin, twist, *runs):
    segments = [[int(number) for number in run.split("x")] for run in reversed(runs)]
    return {
        **FEEL,
        "rotatespeed": float(spin),
        "anglediff": float(twist),
        "blockconfigX": [SHAPES.index(shape)] * len(segments),
        "blockconfigY": [pattern for pattern, _ in segments],
        "blockconfigZ": [layers for _, layers in segments],
    }


if __name__ == "__main__":
    folder = Path(sys.argv[2]) / "jsonmeta"
    folder.mkdir(parents=True, exist_ok=True)
    for line in Path(__file__).with_suffix(".txt").read_text().splitlines():
        if line and not line.startswith("#"):
            name, *row = line.split()
            (folder / f"Level_{name}.json").write_text(json.dumps(document(*row)) + "\n")
