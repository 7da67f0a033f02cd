#!/usr/bin/env python3
"""Lays the screenshots of a folder out as one small contact sheet, for the README.

    python3 tools/contact_sheet.py build/screenshots docs/contact-sheet.png

Every PNG of the folder, in name order, shrunk to a quarter and captioned with its name.
"""

import os
import sys

from PIL import Image, ImageDraw

COLUMNS = 4
THUMB = (200, 120)
CAPTION = 14
GAP = 4


def main(folder, sheet):
    names = sorted(n for n in os.listdir(folder) if n.endswith(".png"))
    if not names:
        sys.exit("contact_sheet: no PNG in " + folder)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    cell = (THUMB[0] + GAP, THUMB[1] + CAPTION + GAP)
    out = Image.new("RGB", (COLUMNS * cell[0] + GAP, rows * cell[1] + GAP), (24, 24, 24))
    draw = ImageDraw.Draw(out)
    for i, name in enumerate(names):
        x = GAP + (i % COLUMNS) * cell[0]
        y = GAP + (i // COLUMNS) * cell[1]
        with Image.open(os.path.join(folder, name)) as shot:
            out.paste(shot.convert("RGB").resize(THUMB, Image.LANCZOS), (x, y))
        draw.text((x + 2, y + THUMB[1] + 1), name[:-4].replace("_", " "), fill=(230, 230, 230))
    out.save(sheet, optimize=True)
    print("contact_sheet: %d screens into %s" % (len(names), sheet))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: contact_sheet.py FOLDER SHEET.png")
    main(sys.argv[1], sys.argv[2])
