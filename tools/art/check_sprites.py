#!/usr/bin/env python3
"""Checks the sprite tree against the image table and against what the game's SVG rasteriser
(nanosvg, inside SDL2_image) can draw.

    python3 tools/art/check_sprites.py        # exit status 1 and one line per problem

Faults it catches: an ImageData address with no file (the loader turns "Atlas[Name]" into
"Atlas/Name"); an SVG that is not well-formed, lacks a size or viewBox, uses elements or styling
nanosvg ignores (text, filters, masks, <use>, CSS), refers to a gradient that is not defined or to
anything outside the file; bounding-box gradients written with plain numbers, which nanosvg
reads as pixels, so the whole shape gets the last stop colour; bounding-box radial gradients on
shapes that are not square, which nanosvg cuts off square; and opacity on a gradient paint, which
nanosvg ignores. svgkit.boxed_gradients() writes the last two the way nanosvg draws them.
"""
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import long_box, shape_box  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "content", "sprites")
NS = "{http://www.w3.org/2000/svg}"
ALLOWED = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon",
           "linearGradient", "radialGradient", "stop"}
GRADIENT_COORDS = {"linearGradient": ("x1", "y1", "x2", "y2"), "radialGradient": ("cx", "cy", "r", "fx", "fy")}


def sprite_file(address):
    """The file the sprite loader opens for an address, or None."""
    a = address
    if "[" in a and a.endswith("]"):
        head, _, name = a[:-1].partition("[")
        a = head + "/" + name
    for ext in (".svg", ".png"):
        p = os.path.join(SPRITES, a + ext)
        if os.path.exists(p):
            return p
    return None


def check_svg(path):
    problems = []
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        return [f"not well-formed: {e}"]
    if root.tag != NS + "svg":
        return ["the root element is not an svg in the SVG namespace"]
    for attr in ("width", "height", "viewBox"):
        if attr not in root.attrib:
            problems.append(f"the svg element has no {attr}")
    ids = {el.get("id") for el in root.iter() if el.get("id")}
    grads = {el.get("id"): el.tag.replace(NS, "") for el in root.iter()
             if el.tag in (NS + "linearGradient", NS + "radialGradient")}
    boxed = {el.get("id") for el in root.iter(NS + "radialGradient")
             if el.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox" and not el.get("gradientTransform")}
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if tag not in ALLOWED:
            problems.append(f"element <{tag}> is not drawn by the game's rasteriser")
        if "style" in el.attrib or "class" in el.attrib:
            problems.append(f"<{tag}> uses CSS (style or class)")
        for k, v in el.attrib.items():
            if k.endswith("href") and not v.startswith("#"):
                problems.append(f"<{tag}> refers outside the file: {v}")
            for ref in re.findall(r"url\(#([^)]+)\)", v):
                if ref not in ids:
                    problems.append(f"<{tag}> {k} refers to #{ref}, which is not defined")
        for paint in ("fill", "stroke"):
            m = re.fullmatch(r"url\(#([^)]+)\)", el.get(paint, ""))
            if not m or m.group(1) not in grads:
                continue
            if float(el.get(paint + "-opacity", 1)) < 1:
                problems.append(f"<{tag}> {paint}-opacity on gradient #{m.group(1)} is ignored; put it in the stops")
            if m.group(1) in boxed and long_box(shape_box(tag, el.attrib)):
                problems.append(f"<{tag}> radial gradient #{m.group(1)} in box units on a long shape is drawn "
                                "as a circle; fit it to the shape in user space")
        if tag in GRADIENT_COORDS and el.get("gradientUnits", "objectBoundingBox") == "objectBoundingBox":
            for k in GRADIENT_COORDS[tag]:
                v = el.get(k)
                if v is not None and not v.endswith("%") and float(v) != 0:
                    problems.append(f"gradient #{el.get('id')} {k}=\"{v}\" is read as pixels; write it as a percentage")
    return problems


def main():
    problems = []
    with open(os.path.join(ROOT, "content", "tables", "ImageData.json"), encoding="utf-8") as f:
        for row in json.load(f):
            if not sprite_file(row["Image"]):
                problems.append(f"ImageData {row['ID']}: no file for the address \"{row['Image']}\"")
    for base, _, files in os.walk(SPRITES):
        for name in sorted(files):
            if name.endswith(".svg"):
                p = os.path.join(base, name)
                problems += [f"{os.path.relpath(p, SPRITES)}: {m}" for m in check_svg(p)]
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
