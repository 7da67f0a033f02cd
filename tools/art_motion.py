"""Paints the motion sheets: a few frames of every animation the skeletons and armatures play.

Beside each skeleton ("x/y.atlas" with "x/y.json") and each armature ("x/y.ExportJson")
it writes "x/y_motion.png": one row per animation (movement) in the order the data file
lists them, one cell per frame. A skeleton's cell has the skeleton's size and each row has
FRAMES cells, which the renderer spreads over the animation's duration; an armature's row
has as many cells as its longest movement has frames, which the renderer steps through at
the movement's rate.

A skeleton's frames are its still page picture (painted by tools/make_art.py) put through
the animation's motion: a figure breathes while it stands, bobs and leans as it runs,
winds up, lunges and slashes as it attacks; trees sway, clouds drift, effects pulse and
turn. Armatures are rings of light whose rays turn. Everything follows the file names,
so a rerun writes the same files. tools/make_art.py calls `main()` after the pages.
"""

import colorsys
import glob
import json
import math
import os
import re
import zlib

from PIL import Image, ImageDraw, ImageEnhance

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
FRAMES = 4


# --- motions: each takes the still and the frame (k of n) and returns a picture of its size

def blank(still):
    return Image.new("RGBA", still.size, (0, 0, 0, 0))


def placed(still, dx=0, dy=0, lean=0.0, squash=1.0):
    """The still moved by (dx, dy) pixels (y down), its top leant `lean` pixels sideways
    over its feet and its height squashed toward its feet."""
    w, h = still.size
    picture = still
    if squash != 1.0:
        tall = max(1, int(round(h * squash)))
        picture = blank(still)
        picture.paste(still.resize((w, tall), Image.BICUBIC), (0, h - tall))
    if lean:
        # Source x for output (x, y): the top row reads `lean` pixels back, the bottom row in place.
        picture = picture.transform((w, h), Image.AFFINE, (1, lean / h, -lean, 0, 1, 0), Image.BICUBIC)
    if dx or dy:
        moved = blank(still)
        moved.paste(picture, (int(dx), int(dy)), picture)
        picture = moved
    return picture


def breathe(still, k, n):
    return placed(still, squash=1.0 - 0.025 * (1 - math.cos(2 * math.pi * k / n)))


def run(still, k, n):
    """Forward is to the left: a figure drawn unflipped faces left."""
    w, h = still.size
    up = k % 2 == 1
    picture = placed(still, dy=-int(h * 0.04) if up else 0, lean=-w * 0.06)
    draw = ImageDraw.Draw(picture)
    # A puff of dust behind the foot that just pushed off.
    side = 0.62 if k % 2 == 0 else 0.7
    r = max(2, int(w * 0.05))
    cx, cy = int(w * side), int(h * 0.95)
    draw.ellipse([cx - r, cy - r // 2, cx + r, cy + r // 2], fill=(190, 170, 130, 150))
    return picture


def attack(still, k, n):
    """Wind up, lunge with the blade raised, strike with a slash in front, and come back
    near the stance, which a finished attack holds."""
    w, h = still.size
    steps = [dict(dx=w * 0.06, lean=w * 0.08, squash=0.96), dict(dx=-w * 0.08, lean=-w * 0.1),
             dict(dx=-w * 0.12, lean=-w * 0.14), dict(dx=-w * 0.02)]
    index = min(len(steps) - 1, k * len(steps) // n)
    step = steps[index]
    picture = placed(still, **{key: int(v) if key == "dx" else v for key, v in step.items()})
    draw = ImageDraw.Draw(picture)
    hand = (w * 0.24 + step["dx"], h * 0.62)
    blade = max(2, w // 30)
    steel = (232, 236, 244, 255)
    if index == 1:
        draw.line([hand, (hand[0] - w * 0.12, h * 0.18)], fill=steel, width=blade)
    elif index == 2:
        draw.line([hand, (max(1, hand[0] - w * 0.2), h * 0.74)], fill=steel, width=blade)
        box = [w * 0.01, h * 0.14, w * 0.6, h * 0.86]
        draw.arc(box, 105, 255, fill=(255, 250, 210, 235), width=max(4, w // 16))
        draw.arc([box[0] + 7, box[1] + 7, box[2] - 7, box[3] - 7], 120, 240, fill=(255, 190, 80, 190),
                 width=max(2, w // 30))
    return picture


def glow(still, k, n):
    """Brighter and a touch larger at the middle of the cycle."""
    rise = 0.5 - 0.5 * math.cos(2 * math.pi * k / n)
    alpha = still.getchannel("A")
    lit = ImageEnhance.Brightness(still.convert("RGB")).enhance(1.0 + 0.5 * rise).convert("RGBA")
    lit.putalpha(alpha)
    w, h = still.size
    grown = lit.resize((int(w * (1 + 0.08 * rise)), int(h * (1 + 0.08 * rise))), Image.BICUBIC)
    picture = blank(still)
    picture.paste(grown, ((w - grown.width) // 2, (h - grown.height) // 2), grown)
    return picture


def sway(still, k, n):
    return placed(still, lean=still.size[0] * 0.04 * math.sin(2 * math.pi * k / n))


def drift(still, k, n):
    w, _ = still.size
    shift = int(w * k / (n * 4))
    picture = blank(still)
    picture.paste(still, (shift, 0), still)
    picture.paste(still, (shift - w, 0), still)
    return picture


def turn(still, k, n):
    return glow(still, k, n).rotate(-360.0 * k / n / 4, resample=Image.BICUBIC)


# What each animation name does, by kind of skeleton; names not listed stand still.
FIGURE = {"standby": breathe, "stand1": breathe, "idle": breathe, "IDLE": breathe, "animation": breathe,
          "run": run, "attack": attack, "loading": glow}
DECOR = {name: sway for name in FIGURE}
CLOUDS = {name: drift for name in FIGURE}
EFFECT = {name: turn for name in FIGURE}

# First matching row wins; the keys are the skeleton's path under assets/ without ".atlas".
SKELETON_MOTIONS = [
    (r"spine/char/\d+_\w+/\w+", FIGURE),
    (r"spine/(char/npc|thanthu|ui/bgchar|ui/win_lost)/\w+", FIGURE),
    (r"spine/ui/maydong/\w+", CLOUDS),
    (r"(map/mapobj|spine/ui/cocay)/\w+", DECOR),
    (r".+", EFFECT),
]
SKELETON_PATTERNS = [(re.compile(pattern + "$"), motions) for pattern, motions in SKELETON_MOTIONS]


def still_of(atlas):
    """The page picture an atlas names, and its size, or None."""
    with open(atlas, encoding="utf-8") as source:
        lines = [line.strip() for line in source]
    page = next((line for line in lines if line), "")
    path = os.path.join(os.path.dirname(atlas), page)
    if not page.endswith(".png") or not os.path.exists(path):
        return None
    return Image.open(path).convert("RGBA")


def motion_sheet_path(data_file):
    return os.path.splitext(data_file)[0] + "_motion.png"


def write_skeleton_sheet(atlas):
    stem = os.path.splitext(atlas)[0]
    still = still_of(atlas)
    if still is None or not os.path.exists(stem + ".json"):
        return False
    with open(stem + ".json", encoding="utf-8") as source:
        animations = list(json.load(source).get("animations", {}))
    if not animations:
        return False
    key = os.path.relpath(stem, ASSETS).replace(os.sep, "/")
    motions = next(m for pattern, m in SKELETON_PATTERNS if pattern.match(key))
    w, h = still.size
    sheet = Image.new("RGBA", (w * FRAMES, h * len(animations)), (0, 0, 0, 0))
    for row, name in enumerate(animations):
        motion = motions.get(name)
        for k in range(FRAMES):
            sheet.paste(motion(still, k, FRAMES) if motion else still, (k * w, row * h))
    sheet.save(motion_sheet_path(atlas), optimize=True)
    return True


# --- armatures: a ring of light per movement whose rays turn, one step per frame

ARMATURE_CELL = 120
RAYS = 8


def paint_ring(name, k, n):
    hue = zlib.crc32(name.encode("utf-8")) % 360
    colour = tuple(int(255 * c) for c in colorsys.hsv_to_rgb(hue / 360.0, 0.6, 1.0))
    size = ARMATURE_CELL
    image = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    c = size / 2
    pulse = 0.5 - 0.5 * math.cos(2 * math.pi * k / n)
    for ray in range(RAYS):
        angle = 2 * math.pi * (ray / RAYS + k / (n * RAYS))
        inner, outer = size * 0.22, size * (0.4 + 0.06 * pulse)
        draw.line([c + inner * math.cos(angle), c + inner * math.sin(angle),
                   c + outer * math.cos(angle), c + outer * math.sin(angle)], fill=colour + (200,), width=4)
    r = size * (0.2 + 0.03 * pulse)
    draw.ellipse([c - r, c - r, c + r, c + r], outline=colour + (255,), width=5)
    return image


def write_armature_sheet(config):
    with open(config, encoding="utf-8") as source:
        data = json.load(source)
    movements = data.get("movements", {})
    if not movements:
        return False
    columns = max(int(m.get("frames", 1)) for m in movements.values())
    size = ARMATURE_CELL
    sheet = Image.new("RGBA", (size * columns, size * len(movements)), (0, 0, 0, 0))
    for row, (movement, fields) in enumerate(movements.items()):
        frames = int(fields.get("frames", 1))
        for k in range(frames):
            sheet.paste(paint_ring(data.get("name", "") + movement, k, frames), (k * size, row * size))
    sheet.save(motion_sheet_path(config), optimize=True)
    return True


def main():
    atlases = sorted(glob.glob(os.path.join(ASSETS, "**", "*.atlas"), recursive=True))
    configs = sorted(glob.glob(os.path.join(ASSETS, "**", "*.ExportJson"), recursive=True))
    skeletons = sum(1 for atlas in atlases if write_skeleton_sheet(atlas))
    armatures = sum(1 for config in configs if write_armature_sheet(config))
    print("%d skeleton and %d armature motion sheets" % (skeletons, armatures))
