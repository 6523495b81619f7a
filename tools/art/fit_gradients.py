#!/usr/bin/env python3
"""Fits the radial gradients of the hand-written SVGs (those no script makes) to their shapes, as
the scripts' writers do (svgkit.boxed_gradients), so nanosvg draws their glows round:
    python3 tools/art/fit_gradients.py [FILE...]     # default: every SVG under content/sprites
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))

from svgkit import boxed_gradients  # noqa: E402

SPRITES = os.path.join(os.path.dirname(__file__), "..", "..", "content", "sprites")


def main(files):
    if not files:
        files = [os.path.join(b, n) for b, _, ns in os.walk(SPRITES) for n in sorted(ns) if n.endswith(".svg")]
    changed = 0
    for p in files:
        with open(p, encoding="utf-8") as f:
            text = f.read()
        fitted = boxed_gradients(text)
        if fitted != text:
            with open(p, "w", encoding="utf-8") as f:
                f.write(fitted)
            changed += 1
            print("fitted", os.path.relpath(p, SPRITES))
    return changed


if __name__ == "__main__":
    main(sys.argv[1:])
