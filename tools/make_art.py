#!/usr/bin/python3
"""Paints the game's own sample art: one atlas picture for every frame list under assets/.

Each frame list (property-list XML, written by tools/make_assets.py) names its texture and
every frame's rectangle in it. This tool paints each frame inside its own rectangle, at
the listed size, from the family table below (a name pattern, a painter and a palette),
and writes the atlas beside the list. Every name has a family (the last row catches the
rest) and the output depends on the names alone, so a rerun writes the same files.

Skeletons carry no bones here: each skeleton atlas's page picture is painted too, from
its own small table; tools/art_motion.py then paints each one's sheet of motion frames,
which the renderer steps through as the skeleton plays.

The battle maps' tile set is painted last: ground tiles for the layer under the map, and
a soft shadow under each decor place.

It needs PIL, which Debian's python3-pil installs for the system interpreter (the pyenv
python3 on PATH lacks it); run it after tools/make_assets.py, from anywhere:

    /usr/bin/python3 tools/make_art.py

A screen that adds frames adds their family rows here (when the catch-all is not enough)
and reruns it; the build only reads the committed pictures.
"""

import colorsys
import glob
import os
import random
import re
import xml.etree.ElementTree as ElementTree
import zlib

from PIL import Image, ImageDraw, ImageFont

import art_motion
import make_assets

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
DATA = os.path.join(ROOT, "data")
GAME_NAME = "Tolvarenquistade"
FONT_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
FONT_PLAIN = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"

# --- palette. Panels that carry text are near black (relative luminance under 0.008), so
# white, yellow, green, light blue and pure red labels all reach 4.5:1 on them; buttons
# are dark enough for white text.
INK = (10, 8, 6)
PANEL = (1, 1, 1)
PANEL_DEEP = (1, 1, 1)
GOLD = (206, 166, 84)
BRONZE = (128, 90, 44)
LACQUER = (140, 40, 28)
LACQUER_LIGHT = (186, 72, 44)
TEAL = (28, 78, 88)
TEAL_LIGHT = (52, 120, 130)
GRASS = (50, 82, 40)
GRASS_LIGHT = (62, 96, 46)
SAND = (150, 126, 84)
WATER = (34, 62, 104)
ELEMENTS = {1: (176, 176, 188), 2: (60, 140, 64), 3: (156, 112, 58), 4: (52, 104, 184), 5: (196, 64, 40)}


def tint(name, saturation=0.55, value=0.75):
    """A steady colour for a name: the same name always gets the same hue."""
    hue = (zlib.crc32(name.encode("utf-8")) % 360) / 360.0
    return tuple(int(c * 255) for c in colorsys.hsv_to_rgb(hue, saturation, value))


def shade(colour, factor):
    return tuple(max(0, min(255, int(c * factor))) for c in colour[:3])


def font(size, bold=True):
    return ImageFont.truetype(FONT_BOLD if bold else FONT_PLAIN, size)


def canvas(w, h, fill=(0, 0, 0, 0)):
    image = Image.new("RGBA", (w, h), fill)
    return image, ImageDraw.Draw(image)


def framed(draw, w, h, fill, edge, width=2, radius=0):
    """A filled box with an edge line inside its bounds."""
    box = [0, 0, w - 1, h - 1]
    if radius:
        draw.rounded_rectangle(box, radius=radius, fill=fill, outline=edge, width=width)
    else:
        draw.rectangle(box, fill=fill, outline=edge, width=width)


def corner_mark(draw, w, h, text, colour=(255, 255, 255), top_left=False):
    """A small id in the lower right corner, as item and hero icons carry."""
    if w < 24 or h < 24:
        return
    face = font(9, bold=False)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    if top_left:
        draw.text((3 - left, 2 - top), text, font=face, fill=colour)
    else:
        draw.text((w - (right - left) - 3, h - (bottom - top) - 4), text, font=face, fill=colour)


def centred_text(draw, w, h, text, size, colour, bold=True):
    face = font(size, bold)
    left, top, right, bottom = draw.textbbox((0, 0), text, font=face)
    draw.text(((w - (right - left)) / 2 - left, (h - (bottom - top)) / 2 - top), text, font=face, fill=colour)


# --- painters: each gets the frame's size, its name's match and the row's palette

def paint_veil(w, h, match, palette):
    image, _ = canvas(w, h, palette["fill"])
    return image


def paint_panel(w, h, match, palette):
    """A dark panel with a metal edge and corner studs; text sits on its plain middle."""
    image, draw = canvas(w, h)
    edge = palette.get("edge", GOLD)
    thick = 3 if min(w, h) >= 60 else 1
    framed(draw, w, h, palette.get("fill", PANEL), edge, thick, radius=min(8, min(w, h) // 6))
    if min(w, h) >= 60:
        # the bevel hugs the rim: a line further in would run through text set near the edge
        draw.rectangle([thick, thick, w - thick - 1, h - thick - 1], outline=shade(edge, 0.45), width=1)
        for x, y in ((6, 6), (w - 7, 6), (6, h - 7), (w - 7, h - 7)):
            draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=edge)
    return image


def paint_level_frame(w, h, match, palette):
    """The city's name and level frame: a panel whose lower left corner carries a dark badge
    that the level number stands on, cutting through the rim."""
    image = paint_panel(w, h, match, palette)
    draw = ImageDraw.Draw(image)
    x, y, r = palette["badge"][0], h - palette["badge"][1], 11
    draw.ellipse([x - r, y - r, x + r, y + r], fill=PANEL, outline=GOLD, width=2)
    draw.rectangle([x - r + 2, y, x + r - 2, h - 1], fill=PANEL)
    return image


def paint_npc_frame(w, h, match, palette):
    """A building's NPC button: an alcove round the NPC's picture, its foot kept dark
    (no bright rim) for the name set across it."""
    image, draw = canvas(w, h)
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=10, fill=PANEL, outline=BRONZE, width=2)
    draw.rounded_rectangle([4, 4, w - 5, h - 5], radius=8, outline=shade(BRONZE, 0.45), width=1)
    draw.rectangle([0, h - 12, w - 1, h - 1], fill=PANEL)
    draw.line([2, h - 12, 2, h - 1], fill=shade(BRONZE, 0.3), width=2)
    draw.line([w - 3, h - 12, w - 3, h - 1], fill=shade(BRONZE, 0.3), width=2)
    return image


def paint_place_marker(w, h, match, palette):
    """A campaign map on the world map: a dark medallion ringed in the map type's colour.
    The map's name runs across it and past its ring, so the ring is a deep shade that the
    white, green, yellow and orange names all stand out from."""
    image, draw = canvas(w, h)
    ring = palette["rings"][int(match.group(1)) % len(palette["rings"])]
    draw.ellipse([1, 1, w - 2, h - 2], fill=PANEL, outline=ring, width=3)
    draw.ellipse([5, 5, w - 6, h - 6], outline=shade(ring, 0.6), width=1)
    return image


def paint_map_arrow(w, h, match, palette):
    """The way to a later map: an arrowhead pointing up at the top of the frame, whose foot
    stands on the map it leaves; the lower part stays bare, as the map's name lies there."""
    image, draw = canvas(w, h)
    # a head taller than it is wide, on a shaft, so that its way reads at any turn
    draw.rectangle([w * .44, h * .3, w * .56, h * .55], fill=GOLD, outline=BRONZE)
    draw.polygon([(w / 2, 0), (w * .7, h * .36), (w * .3, h * .36)], fill=GOLD, outline=BRONZE)
    return image


def paint_gate(w, h, match, palette):
    """The backdrop of the start screens: a dark wooden gate at night, kept dark for text."""
    image, draw = canvas(w, h, INK + (255,))
    for y in range(h):
        k = y / max(1, h - 1)
        draw.line([0, y, w, y], fill=(int(8 + 10 * k), int(8 + 6 * k), int(18 - 8 * k)))
    leaf = w // 2
    for x0 in (0, leaf):
        draw.rectangle([x0 + 8, 8, x0 + leaf - 8, h - 8], outline=(40, 28, 18), width=3)
        for x in range(x0 + 30, x0 + leaf - 20, 60):
            draw.line([x, 12, x, h - 12], fill=(26, 19, 13), width=2)
        for y in range(40, h - 20, 80):
            for x in range(x0 + 40, x0 + leaf - 30, 80):
                draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(54, 42, 22))
    draw.line([leaf, 0, leaf, h], fill=(40, 28, 18), width=4)
    return image


def paint_logo(w, h, match, palette):
    image, draw = canvas(w, h)
    framed(draw, w, h, (70, 18, 14), GOLD, 4, radius=18)
    draw.rounded_rectangle([9, 9, w - 10, h - 10], radius=12, outline=BRONZE, width=1)
    size = max(10, min(h // 3, int(w / (len(GAME_NAME) * 0.72))))
    centred_text(draw, w, h, GAME_NAME, size, (246, 214, 120))
    return image


def paint_bar_back(w, h, match, palette):
    image, draw = canvas(w, h)
    framed(draw, w, h, PANEL_DEEP, BRONZE, 2, radius=min(h // 2, 8))
    return image


def paint_unit_bar_back(w, h, match, palette):
    """A unit's bar back: black with a light rim, so the empty part of the bar reads as empty."""
    image, draw = canvas(w, h)
    draw.rectangle([0, 0, w - 1, h - 1], fill=(16, 12, 10), outline=(226, 220, 200))
    return image


def paint_bar_fill(w, h, match, palette):
    """A bar's fill: lighter along its top, as a liquid gauge."""
    image, draw = canvas(w, h)
    base = palette["fill"]
    for y in range(h):
        draw.line([0, y, w, y], fill=shade(base, 1.25 - 0.5 * y / max(1, h - 1)))
    draw.rectangle([0, 0, w - 1, h - 1], outline=shade(base, 0.5))
    return image


def paint_ring(w, h, match, palette):
    """A frame drawn over its own picture: a coloured rim and an open middle."""
    image, draw = canvas(w, h)
    edge = palette["edge"]
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=min(w, h) // 5, outline=shade(edge, 0.45), width=4)
    draw.rounded_rectangle([1, 1, w - 2, h - 2], radius=min(w, h) // 5, outline=edge, width=2)
    return image


def paint_slot(w, h, match, palette):
    """An empty cell: a bronze rim round a see-through dark middle, so the type picture
    drawn behind it stays visible."""
    image, draw = canvas(w, h)
    draw.rounded_rectangle([0, 0, w - 1, h - 1], radius=min(6, min(w, h) // 5), fill=(12, 10, 8, 90),
                           outline=palette.get("edge", BRONZE), width=2)
    draw.rounded_rectangle([2, 2, w - 3, h - 3], radius=min(5, min(w, h) // 6), outline=(20, 14, 10), width=1)
    return image


def paint_type_mark(w, h, match, palette):
    """What a slot takes: the shape of the item type, pale on a faint disc, no panel."""
    image, draw = canvas(w, h)
    kind = int(match.group(1))
    draw.ellipse([w * .12, h * .12, w * .88, h * .88], fill=(226, 214, 180, 80))
    side = int(min(w, h) * 0.72)
    mark, mark_draw = canvas(side, side)
    draw_shape(mark_draw, item_shape(kind), side, side, (206, 196, 170))
    image.alpha_composite(mark, ((w - side) // 2, (h - side) // 2))
    return image


def paint_point(w, h, match, palette):
    """An acupoint not yet open: a dim socket with a light rim."""
    image, draw = canvas(w, h)
    draw.ellipse([3, 3, w - 4, h - 4], fill=(40, 36, 44), outline=(200, 196, 210), width=2)
    draw.ellipse([w * .4, h * .4, w * .6, h * .6], fill=(120, 116, 130))
    return image


def paint_disc(w, h, match, palette):
    """A round plate carrying its number in white, or the pictogram its number names:
    grade badges, meridian buttons, the city menu's icons."""
    image, draw = canvas(w, h)
    number = int(match.group(1)) if match.groups() else 0
    fills = palette.get("fills")
    fill = fills[min(number, len(fills) - 1)] if fills else tint(palette["hue"] + str(number), 0.5, 0.5)
    draw.ellipse([1, 1, w - 2, h - 2], fill=fill, outline=GOLD, width=2)
    emblems = palette.get("emblems")
    if emblems is None:
        centred_text(draw, w, h, str(number), max(8, int(h * 0.48)), (255, 255, 255))
        return image
    side = int(min(w, h) * 0.72)
    emblem, emblem_draw = canvas(side, side)
    draw_shape(emblem_draw, emblems.get(number, "gem"), side, side, (240, 210, 120))
    image.alpha_composite(emblem, ((w - side) // 2, (h - side) // 2))
    return image


def paint_stand(w, h, match, palette):
    """A place of a battle array: a round stone plinth seen from the front, lit gold when
    the chosen array covers it; a hero's figure stands on it."""
    image, draw = canvas(w, h)
    top, side = palette["top"], palette["side"]
    rim = int(h * 0.62)
    draw.rectangle([2, h * 0.3, w - 3, h * 0.3 + h * 0.38], fill=side)
    draw.ellipse([2, h * 0.38, w - 3, h - 3], fill=side, outline=shade(side, 0.6), width=2)
    draw.ellipse([2, 2, w - 3, rim], fill=top, outline=palette["edge"], width=3)
    return image


def paint_socket(w, h, match, palette):
    """An empty skill place: a hollow ring, a plus in its middle."""
    image, draw = canvas(w, h)
    draw.ellipse([2, 2, w - 3, h - 3], fill=(12, 10, 8, 150), outline=(170, 150, 110), width=2)
    m = min(w, h)
    draw.line([w / 2, h / 2 - m * .2, w / 2, h / 2 + m * .2], fill=(170, 150, 110), width=2)
    draw.line([w / 2 - m * .2, h / 2, w / 2 + m * .2, h / 2], fill=(170, 150, 110), width=2)
    return image


def paint_emblem(w, h, match, palette):
    """A side tab's icon: the pictogram of its page, no plate (the tab is the plate)."""
    image, draw = canvas(w, h)
    draw.ellipse([w * .1, h * .1, w * .9, h * .9], fill=(240, 210, 120, 50))
    draw_shape(draw, TAB_ICONS.get(int(match.group(1)), "gem"), w, h, (240, 210, 120))
    return image


def paint_portal(w, h, match, palette):
    """A portal: a stone arch round a swirl that turns a little each frame."""
    import math
    image, draw = canvas(w, h)
    step = int(match.group(1))
    cx, cy, rx, ry = w / 2, h * .42, w * .34, h * .3
    draw.ellipse([cx - rx - 10, cy - ry - 10, cx + rx + 10, cy + ry + 10], fill=(96, 90, 84), outline=(50, 46, 42), width=3)
    draw.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=(20, 60, 110))
    for k in range(3):
        angle = step * 0.9 + k * 2.1
        for t in range(24):
            r = (t + 1) / 24.0
            a = angle + r * 3.0
            x, y = cx + math.cos(a) * rx * r, cy + math.sin(a) * ry * r
            draw.ellipse([x - 3, y - 3, x + 3, y + 3], fill=(120, 200, 250, 200))
    draw.ellipse([cx - 10, cy - 10, cx + 10, cy + 10], fill=(220, 240, 255))
    draw.rectangle([w * .2, h * .82, w * .8, h * .9], fill=(80, 74, 68), outline=(50, 46, 42))
    return image


def paint_spark(w, h, match, palette):
    """An element's hit spark: rays in the element's colour that open out, then fade."""
    import math
    image, draw = canvas(w, h)
    element = int(match.group(1)) - 100000
    step = int(match.group(2))
    colour = ELEMENTS.get(element, ELEMENTS[1])
    grow = min(1.0, 0.55 + 0.15 * step)
    fade = max(60, 255 - 30 * max(0, step - 3))
    r = min(w, h) / 2 - 2
    for k in range(8):
        a = k * math.pi / 4 + step * 0.2
        draw.line([w / 2, h / 2, w / 2 + math.cos(a) * r * grow, h / 2 + math.sin(a) * r * grow],
                  fill=colour + (fade,), width=3)
    draw.ellipse([w / 2 - r * grow * .45, h / 2 - r * grow * .45, w / 2 + r * grow * .45, h / 2 + r * grow * .45],
                 fill=shade(colour, 1.4) + (fade,))
    draw.ellipse([w / 2 - r * .18, h / 2 - r * .18, w / 2 + r * .18, h / 2 + r * .18], fill=(255, 255, 240, fade))
    return image


def paint_campaign(w, h, match, palette):
    """The campaign map: land under a dark rim, and on the stage face a road through the stages."""
    image = paint_ground(w, h, match, palette)
    draw = ImageDraw.Draw(image)
    if match.group(1) == "stepbg":
        road = [(x, y) for x, y in STAGE_PATH]
        # darker than the city's paths: the stage names lie on it in white
        draw.line(road, fill=(72, 52, 30), width=16)
        draw.line(road, fill=(120, 94, 60), width=10)
    draw.rectangle([0, 0, w - 1, h - 1], outline=(24, 18, 12), width=10)
    draw.rectangle([10, 10, w - 11, h - 11], outline=BRONZE, width=2)
    return image


def paint_stage_pin(w, h, match, palette):
    """A stage pin: a lacquered shield on a stake, its lower part kept plain for the stage name."""
    image, draw = canvas(w, h)
    fill = palette["fill"]
    draw.line([w / 2, h * .55, w / 2, h * .95], fill=(90, 62, 36), width=4)
    draw.polygon([(w * .2, h * .08), (w * .8, h * .08), (w * .8, h * .42), (w * .5, h * .62), (w * .2, h * .42)],
                 fill=fill, outline=GOLD)
    draw.polygon(star_points(w / 2, h * .3, w * .14, w * .06), fill=(246, 214, 120))
    draw.ellipse([w * .25, h * .86, w * .75, h * .98], fill=(20, 16, 12, 160))
    return image


def paint_ground(w, h, match, palette):
    """Painted ground: grass in patches, sand paths between places, a stream and trees."""
    rng = random.Random(zlib.crc32(match.group(0).encode("utf-8")))
    image, draw = canvas(w, h, palette["grass"] + (255,))
    for _ in range(w * h // 9000):
        x, y, r = rng.randrange(w), rng.randrange(h), rng.randrange(20, 70)
        draw.ellipse([x - r, y - r // 2, x + r, y + r // 2], fill=palette["patch"])
    stream = [(0, int(h * 0.8))] + [(int(w * k / 6), int(h * (0.78 + 0.06 * rng.random()))) for k in range(1, 7)]
    draw.line(stream, fill=WATER, width=max(8, h // 30))
    points = [(int(w * rng.uniform(0.1, 0.9)), int(h * rng.uniform(0.15, 0.7))) for _ in range(7)]
    centre = (w // 2, h // 2)
    for p in points if palette.get("path") else []:
        draw.line([centre, (p[0], centre[1]), p], fill=palette["path"], width=max(10, h // 40))
    for _ in range(w * h // 30000):
        x, y = rng.randrange(w), rng.randrange(h)
        draw.ellipse([x - 14, y - 14, x + 14, y + 14], fill=(30, 54, 28))
        draw.ellipse([x - 8, y - 10, x + 4, y + 2], fill=(40, 70, 34))
    return image


def paint_button(w, h, match, palette):
    """A lacquered button: raised edge above, shadow below, a symbol when it has no text."""
    image, draw = canvas(w, h)
    fill = palette.get("fill", LACQUER)
    framed(draw, w, h, fill, shade(fill, 0.5), 2, radius=min(10, min(w, h) // 4))
    draw.line([4, 3, w - 5, 3], fill=shade(fill, 1.45), width=2)
    draw.line([4, h - 4, w - 5, h - 4], fill=shade(fill, 0.6), width=2)
    symbol = palette.get("symbol")
    if symbol is not None:
        if symbol:
            centred_text(draw, w, h, symbol, max(8, min(w, h) // 2), (255, 240, 210))
    elif w <= 2 * h and min(w, h) <= 64:
        # A square button carries no text: a pictogram tells it from its neighbours.
        shape = EMBLEMS[zlib.crc32(match.group(0).encode("utf-8")) % len(EMBLEMS)]
        side = int(min(w, h) * 0.7)
        emblem, emblem_draw = canvas(side, side)
        draw_shape(emblem_draw, shape, side, side, (236, 200, 110))
        image.alpha_composite(emblem, ((w - side) // 2, (h - side) // 2))
    return image


def paint_tab(w, h, match, palette):
    image, draw = canvas(w, h)
    fill = palette.get("fill", TEAL)
    draw.rounded_rectangle([0, 0, w - 1, h + 8], radius=min(8, min(w, h) // 4), fill=fill,
                           outline=palette.get("edge", TEAL_LIGHT), width=2)
    if "lit" in palette:
        draw.line([6, 3, w - 7, 3], fill=palette["lit"], width=2)
    return image


def paint_check(w, h, match, palette):
    image, draw = canvas(w, h)
    framed(draw, w, h, PANEL, GOLD, 2, radius=4)
    if match.group(1) == "on":
        draw.line([w * 0.22, h * 0.5, w * 0.42, h * 0.75, w * 0.8, h * 0.25], fill=(110, 220, 90), width=max(2, w // 8))
    return image


def paint_close(w, h, match, palette):
    image, draw = canvas(w, h)
    draw.ellipse([1, 1, w - 2, h - 2], fill=LACQUER, outline=GOLD, width=2)
    m = w * 0.3
    draw.line([m, m, w - m, h - m], fill=(255, 240, 220), width=max(2, w // 10))
    draw.line([w - m, m, m, h - m], fill=(255, 240, 220), width=max(2, w // 10))
    return image


def paint_coin(w, h, match, palette):
    image, draw = canvas(w, h)
    fill = palette["fill"]
    draw.ellipse([2, 2, w - 3, h - 3], fill=fill, outline=shade(fill, 0.55), width=2)
    draw.ellipse([w * 0.3, h * 0.3, w * 0.7, h * 0.7], outline=shade(fill, 1.3), width=2)
    return image


def star_points(cx, cy, outer, inner, count=5):
    import math
    return [(cx + (outer if i % 2 == 0 else inner) * math.sin(math.pi * i / count),
             cy - (outer if i % 2 == 0 else inner) * math.cos(math.pi * i / count)) for i in range(2 * count)]


def paint_star(w, h, match, palette):
    image, draw = canvas(w, h)
    r = min(w, h) / 2 - 2
    draw.polygon(star_points(w / 2, h / 2, r, r * 0.45), fill=(238, 196, 60), outline=(140, 100, 20))
    return image


def paint_badge(w, h, match, palette):
    """Rank badges: a shield whose colour climbs with the number."""
    image, draw = canvas(w, h)
    number = int(match.group(1))
    fill = tint("rank%d" % number, 0.6, 0.8)
    draw.polygon([(w * 0.1, h * 0.08), (w * 0.9, h * 0.08), (w * 0.9, h * 0.55), (w * 0.5, h * 0.95), (w * 0.1, h * 0.55)],
                 fill=fill, outline=GOLD)
    centred_text(draw, w, int(h * 0.8), str(number), max(8, h // 3), (255, 255, 255))
    return image


def hero_elements():
    path = os.path.join(DATA, "hero.xml")
    if not os.path.exists(path):
        return {}
    return {int(r.get("i")): int(r.get("b") or 1) for r in ElementTree.parse(path).getroot().iter("a")
            if (r.get("i") or "").isdigit()}


def building_names():
    """Building type -> its name: texts 365 on, in the game's first language."""
    path = os.path.join(DATA, "text.xml")
    if not os.path.exists(path):
        return {}
    texts = {r.get("i"): r.get("n") for r in ElementTree.parse(path).getroot().iter("a")}
    return {n: texts.get(str(364 + n)) for n in range(1, 6) if texts.get(str(364 + n))}


ITEM_TYPES = {icon: int(record.get("t")) for icon, record in make_assets.item_icon_definitions().items()
              if (record.get("t") or "").isdigit()}
HERO_ELEMENTS = hero_elements()
BUILDING_NAMES = building_names()


def element_colour(hero):
    return ELEMENTS.get(HERO_ELEMENTS.get(hero, 1), ELEMENTS[1])

# Item type -> the shape its icon shows; types not listed show a gem. From 21 on the kinds
# are companions, stones, books, formation pieces and goods: none of them a person.
ITEM_SHAPES = {1: "sword", 2: "robe", 3: "ring", 4: "cap", 5: "necklace", 6: "boots", 7: "belt", 8: "bracer",
               9: "pendant", 10: "dart", 11: "talisman", 12: "token", 13: "book", 14: "orb", 15: "robe", 16: "cap",
               17: "shield", 18: "sword", 19: "beast", 20: "bag", 31: "beast", 32: "orb", 43: "talisman",
               44: "beast", 45: "flag", 50: "token", 60: "talisman", 110: "token", 200: "potion", 250: "chest",
               300: "key", 301: "chest", 302: "token", 303: "token", 304: "token", 305: "token", 350: "bag",
               400: "chest", 451: "stone", 452: "token", 460: "key", 461: "stone"}
ITEM_SHAPES.update({kind: "beast" for kind in range(21, 31)})
ITEM_SHAPES.update({kind: "stone" for kind in range(33, 38)})
ITEM_SHAPES.update({kind: "book" for kind in list(range(38, 43)) + list(range(100, 105))})


def item_shape(kind):
    return ITEM_SHAPES.get(kind, "gem")


# Skill icons: a weapon or an art, picked by the skill's number.
SKILL_SHAPES = ["sword", "dart", "orb", "talisman", "book", "flag", "medal"]

# The city menu's buttons by code: heroes, honour, rankings, gold, quests, achievements, activities.
MENU_ICONS = {1: "figure", 2: "medal", 3: "podium", 4: "coin", 7: "scroll", 8: "cup", 9: "flag"}

# The hero and battle-array screens' side tabs: attributes, equipment, array equipment,
# divine beast, further slots, array choice.
TAB_ICONS = {1: "figure", 2: "sword", 3: "flag", 4: "beast", 5: "stone", 6: "podium"}

# Grade badges from 0 up: grey, green, blue, purple, orange, red, gold.
GRADE_COLOURS = [(150, 150, 150), (70, 170, 80), (60, 120, 210), (150, 80, 200), (230, 130, 40), (210, 50, 40),
                 (230, 190, 60), (240, 230, 150)]

# The stages' points on the campaign map, y from the top, in stage order.
STAGE_PATH = [(179, 125), (245, 147), (207, 225), (256, 286), (242, 364), (320, 319), (399, 367), (393, 285),
              (443, 233), (487, 178), (536, 128), (510, 299), (585, 323), (646, 259), (674, 177)]


# Pictograms of the square buttons, picked by name.
EMBLEMS = ["sword", "robe", "ring", "cap", "boots", "bag", "figure", "talisman", "dart", "gem"]


def draw_shape(draw, shape, w, h, colour):
    dark = shade(colour, 0.45)
    if shape == "sword":
        draw.line([w * 0.25, h * 0.78, w * 0.78, h * 0.22], fill=(220, 224, 232), width=max(2, w // 10))
        draw.line([w * 0.2, h * 0.6, w * 0.42, h * 0.82], fill=colour, width=max(2, w // 12))
    elif shape == "robe":
        draw.polygon([(w * .35, h * .2), (w * .65, h * .2), (w * .8, h * .82), (w * .2, h * .82)], fill=colour, outline=dark)
    elif shape in ("ring", "necklace"):
        draw.ellipse([w * .25, h * .25, w * .75, h * .75], outline=colour, width=max(2, w // 9))
        if shape == "necklace":
            draw.ellipse([w * .44, h * .68, w * .56, h * .82], fill=(90, 200, 220))
    elif shape == "cap":
        draw.pieslice([w * .2, h * .3, w * .8, h * .9], 180, 360, fill=colour, outline=dark)
    elif shape == "boots":
        draw.polygon([(w * .3, h * .2), (w * .5, h * .2), (w * .5, h * .65), (w * .8, h * .65), (w * .8, h * .8),
                      (w * .3, h * .8)], fill=colour, outline=dark)
    elif shape == "belt":
        draw.rectangle([w * .15, h * .42, w * .85, h * .58], fill=colour, outline=dark)
        draw.rectangle([w * .44, h * .38, w * .56, h * .62], outline=(230, 200, 90), width=2)
    elif shape == "bracer":
        draw.rounded_rectangle([w * .3, h * .25, w * .7, h * .75], radius=4, fill=colour, outline=dark)
    elif shape == "dart":
        draw.polygon(star_points(w / 2, h / 2, w * .32, w * .1, 4), fill=(210, 214, 224), outline=dark)
    elif shape == "talisman":
        draw.rectangle([w * .33, h * .2, w * .67, h * .8], fill=(230, 210, 150), outline=dark)
        draw.line([w * .5, h * .3, w * .5, h * .7], fill=(180, 30, 20), width=2)
    elif shape == "bag":
        draw.ellipse([w * .22, h * .32, w * .78, h * .84], fill=colour, outline=dark)
        draw.line([w * .4, h * .3, w * .6, h * .3], fill=(230, 200, 90), width=3)
    elif shape == "figure":
        draw_figure(draw, w, h, colour)
    elif shape == "beast":
        draw.ellipse([w * .3, h * .42, w * .7, h * .8], fill=colour, outline=dark)
        for x, y in ((.22, .34), (.4, .2), (.6, .2), (.78, .34)):
            draw.ellipse([w * (x - .08), h * (y - .08), w * (x + .08), h * (y + .08)], fill=colour, outline=dark)
    elif shape == "book":
        draw.rectangle([w * .24, h * .18, w * .76, h * .82], fill=colour, outline=dark, width=2)
        draw.rectangle([w * .24, h * .18, w * .32, h * .82], fill=dark)
        draw.rectangle([w * .42, h * .3, w * .68, h * .42], fill=(240, 226, 190))
    elif shape in ("orb", "stone"):
        if shape == "orb":
            draw.ellipse([w * .22, h * .22, w * .78, h * .78], fill=colour, outline=dark, width=2)
        else:
            draw.polygon([(w * .3, h * .25), (w * .7, h * .22), (w * .82, h * .55), (w * .6, h * .8), (w * .25, h * .7)],
                         fill=colour, outline=dark)
        draw.ellipse([w * .36, h * .32, w * .48, h * .44], fill=(255, 255, 255, 200))
    elif shape == "flag":
        draw.line([w * .28, h * .15, w * .28, h * .88], fill=(120, 84, 44), width=max(2, w // 14))
        draw.polygon([(w * .3, h * .18), (w * .8, h * .3), (w * .3, h * .5)], fill=colour, outline=dark)
    elif shape == "token":
        draw.rounded_rectangle([w * .28, h * .15, w * .72, h * .85], radius=max(2, w // 10), fill=colour, outline=dark, width=2)
        draw.ellipse([w * .42, h * .22, w * .58, h * .34], outline=dark, width=2)
    elif shape == "potion":
        draw.rectangle([w * .42, h * .15, w * .58, h * .35], fill=(200, 200, 210), outline=dark)
        draw.ellipse([w * .24, h * .32, w * .76, h * .84], fill=colour, outline=dark, width=2)
    elif shape == "chest":
        draw.rectangle([w * .18, h * .4, w * .82, h * .8], fill=colour, outline=dark, width=2)
        draw.pieslice([w * .18, h * .22, w * .82, h * .58], 180, 360, fill=shade(colour, 1.2), outline=dark)
        draw.rectangle([w * .45, h * .45, w * .55, h * .58], fill=(240, 210, 100))
    elif shape == "key":
        draw.ellipse([w * .18, h * .3, w * .44, h * .56], outline=colour, width=max(2, w // 10))
        draw.line([w * .44, h * .43, w * .84, h * .43], fill=colour, width=max(2, w // 10))
        draw.line([w * .74, h * .43, w * .74, h * .6], fill=colour, width=max(2, w // 12))
    elif shape == "shield":
        draw.polygon([(w * .22, h * .2), (w * .78, h * .2), (w * .74, h * .6), (w * .5, h * .84), (w * .26, h * .6)],
                     fill=colour, outline=dark)
    elif shape == "medal":
        draw.polygon([(w * .3, h * .1), (w * .45, h * .1), (w * .5, h * .4), (w * .55, h * .1), (w * .7, h * .1),
                      (w * .6, h * .45), (w * .4, h * .45)], fill=(190, 50, 40))
        draw.ellipse([w * .28, h * .4, w * .72, h * .84], fill=colour, outline=dark, width=2)
    elif shape == "podium":
        for x0, x1, top in ((.14, .38, .52), (.38, .62, .3), (.62, .86, .62)):
            draw.rectangle([w * x0, h * top, w * x1, h * .84], fill=colour, outline=dark)
    elif shape == "coin":
        draw.ellipse([w * .2, h * .2, w * .8, h * .8], fill=colour, outline=dark, width=2)
        draw.rectangle([w * .44, h * .44, w * .56, h * .56], fill=dark)
    elif shape == "scroll":
        draw.rectangle([w * .26, h * .2, w * .74, h * .8], fill=(236, 220, 180), outline=dark)
        draw.rectangle([w * .2, h * .14, w * .8, h * .24], fill=colour, outline=dark)
        draw.rectangle([w * .2, h * .76, w * .8, h * .86], fill=colour, outline=dark)
    elif shape == "cup":
        draw.pieslice([w * .24, h * .05, w * .76, h * .62], 0, 180, fill=colour, outline=dark)
        draw.rectangle([w * .46, h * .6, w * .54, h * .74], fill=colour)
        draw.rectangle([w * .32, h * .74, w * .68, h * .84], fill=colour, outline=dark)
    else:
        draw.polygon([(w * .5, h * .18), (w * .8, h * .45), (w * .5, h * .82), (w * .2, h * .45)], fill=colour, outline=dark)


def draw_figure(draw, w, h, colour, skin=(226, 186, 150)):
    """A plain standing figure filling the box: head, robe and arms."""
    dark = shade(colour, 0.5)
    head = min(w, h) * 0.14
    cx = w / 2
    draw.polygon([(cx - w * .2, h * .9), (cx + w * .2, h * .9), (cx + w * .1, h * .32), (cx - w * .1, h * .32)],
                 fill=colour, outline=dark)
    draw.line([cx - w * .1, h * .38, cx - w * .26, h * .62], fill=colour, width=max(2, int(w * .07)))
    draw.line([cx + w * .1, h * .38, cx + w * .26, h * .62], fill=colour, width=max(2, int(w * .07)))
    draw.ellipse([cx - head, h * .3 - 2 * head, cx + head, h * .3], fill=skin, outline=dark)
    draw.rectangle([cx - head, h * .3 - 2 * head, cx + head, h * .3 - 1.4 * head], fill=(30, 24, 20))


def paint_item(w, h, match, palette):
    """An item icon: a dark slot, the shape of its type in the type's colour, the id small."""
    image, draw = canvas(w, h)
    number = int(match.group(1))
    kind = ITEM_TYPES.get(number, 0) if palette.get("by") == "icon" else number
    colour = tint("itemtype%d" % kind, 0.6, 0.85)
    framed(draw, w, h, PANEL, shade(colour, 0.8), 1, radius=4)
    shape = SKILL_SHAPES[number % len(SKILL_SHAPES)] if palette.get("by") == "skill" else item_shape(kind)
    draw_shape(draw, shape, w, h, colour)
    if palette.get("by") == "icon":
        # the bag writes its white counts along the foot: keep it dark, the id at the top
        if w >= 24 and h >= 24:
            draw.rectangle([1, h - h // 3, w - 2, h - 2], fill=PANEL)
        corner_mark(draw, w, h, str(number), top_left=True)
    return image


def paint_hero(w, h, match, palette):
    """A hero: the figure on its element's colour, the hero number small."""
    image, draw = canvas(w, h)
    number = int(match.group(1))
    element = element_colour(number)
    framed(draw, w, h, shade(element, 0.35), element, 2, radius=5)
    draw_figure(draw, w, h, tint("hero%d" % number, 0.5, 0.8))
    corner_mark(draw, w, h, str(number))
    return image


def paint_element(w, h, match, palette):
    image, draw = canvas(w, h)
    number = int(match.group(1))
    element = element_colour(number)
    draw.ellipse([2, 2, w - 3, h - 3], fill=element, outline=shade(element, 0.5), width=2)
    return image


def paint_figure(w, h, match, palette):
    """NPCs and units: a figure coloured by its type number."""
    image, draw = canvas(w, h)
    key = match.group(1) if match.groups() and match.group(1) else match.group(0)
    draw_figure(draw, w, h, tint("figure" + key, 0.6, 0.8))
    return image


def paint_building(w, h, match, palette):
    """A building per type: walls, a roof in the type's colour, one storey per level."""
    image, draw = canvas(w, h)
    kind, level = int(match.group(1)), int(match.group(2))
    roof = tint("building%d" % kind, 0.65, 0.7)
    storeys = max(1, min(3, level))
    base_top = h * 0.45
    draw.rectangle([w * .15, base_top, w * .85, h * .95], fill=(150, 130, 100), outline=(70, 56, 40), width=2)
    draw.rectangle([w * .44, h * .72, w * .56, h * .95], fill=(60, 40, 26))
    for n in range(storeys):
        top = base_top - n * h * 0.14
        draw.polygon([(w * .05, top), (w * .95, top), (w * .78, top - h * .12), (w * .22, top - h * .12)],
                     fill=roof, outline=shade(roof, 0.5))
    for x in (0.25, 0.65):
        draw.rectangle([w * x, h * .55, w * (x + 0.1), h * .65], fill=(250, 220, 130), outline=(70, 56, 40))
    return image


def paint_sign(w, h, match, palette):
    """A hanging sign: dark lacquer with a gold edge."""
    image, draw = canvas(w, h)
    framed(draw, w, h, (44, 14, 10), GOLD, 3, radius=6)
    draw.line([w / 2 - 10, 0, w / 2 - 10, 6], fill=BRONZE, width=3)
    draw.line([w / 2 + 10, 0, w / 2 + 10, 6], fill=BRONZE, width=3)
    return image


def paint_sign_name(w, h, match, palette):
    """A building's name written down its sign, a word a line."""
    image, draw = canvas(w, h)
    words = (BUILDING_NAMES.get(int(match.group(1))) or match.group(1)).split()
    face = font(12)
    line = 18
    top = (h - line * len(words)) / 2
    for k, word in enumerate(words):
        left, _, right, _ = draw.textbbox((0, 0), word, font=face)
        draw.text(((w - (right - left)) / 2 - left, top + k * line), word, font=face, fill=(246, 214, 120))
    return image


def paint_effect(w, h, match, palette):
    """Effects and projectiles: a glow whose size follows the animation frame."""
    image, draw = canvas(w, h)
    family = match.group(1)
    step = int(match.group(2)) if match.group(2) else 1
    colour = tint(family, 0.7, 1.0)
    r = min(w, h) / 2 * (0.35 + 0.08 * (step % 8))
    r = min(r, min(w, h) / 2 - 1)
    for k in range(4, 0, -1):
        rr = r * k / 4
        draw.ellipse([w / 2 - rr, h / 2 - rr, w / 2 + rr, h / 2 + rr], fill=colour + (70 + 45 * (4 - k),))
    return image


ITEM_RING_COLOURS = {None: (240, 190, 60), "tim": (190, 110, 240), "trang": (240, 240, 250)}


def paint_item_ring(w, h, match, palette):
    """The ring around a gold, purple or white item: a rim just outside the icon, and a
    light running round it. The frames repeat after eight, as their pictures do."""
    image, draw = canvas(w, h)
    colour = ITEM_RING_COLOURS[match.group(1)]
    draw.rectangle([0, 0, w - 1, h - 1], outline=shade(colour, 0.75) + (200,), width=2)
    draw.rectangle([1, 1, w - 2, h - 2], outline=colour + (255,), width=1)
    step = (int(match.group(2)) - 1) % 8
    # The light's place along the rim, clockwise from the top-left corner.
    along = (w + h) * 2 * step / 8.0
    for edge_length, point in ((w, lambda d: (d, 0)), (h, lambda d: (w - 1, d)),
                               (w, lambda d: (w - 1 - d, h - 1)), (h, lambda d: (0, h - 1 - d))):
        if along < edge_length:
            x, y = point(along)
            draw.ellipse([x - 4, y - 4, x + 4, y + 4], fill=(255, 255, 230, 230))
            break
        along -= edge_length
    return image


def paint_scroll(w, h, match, palette):
    image, draw = canvas(w, h)
    colour = tint("quest" + match.group(1), 0.5, 0.85)
    draw.rectangle([w * .22, h * .15, w * .78, h * .85], fill=(226, 206, 160), outline=(110, 80, 40))
    draw.rectangle([w * .18, h * .12, w * .82, h * .2], fill=colour)
    draw.rectangle([w * .18, h * .8, w * .82, h * .88], fill=colour)
    return image


def paint_marker(w, h, match, palette):
    image, draw = canvas(w, h)
    fill = palette.get("fill", LACQUER)
    draw.ellipse([w * .2, h * .05, w * .8, h * .65], fill=fill, outline=GOLD, width=2)
    draw.polygon([(w * .3, h * .5), (w * .7, h * .5), (w * .5, h * .95)], fill=fill)
    return image


def paint_arrow(w, h, match, palette):
    image, draw = canvas(w, h)
    draw.polygon([(w * .15, h * .35), (w * .6, h * .35), (w * .6, h * .15), (w * .9, h * .5), (w * .6, h * .85),
                  (w * .6, h * .65), (w * .15, h * .65)], fill=GOLD, outline=BRONZE)
    return image


def paint_plain(w, h, match, palette):
    """Any other frame: a tile in a colour of its name, dark in the middle, edged."""
    image, draw = canvas(w, h)
    colour = tint(match.group(0), 0.5, 0.7)
    framed(draw, w, h, shade(colour, 0.25), colour, 2 if min(w, h) > 8 else 1, radius=min(6, min(w, h) // 5))
    return image


# --- the family table: first matching row wins. A row's palette is data for its painter.
DARK_PANEL = {"fill": PANEL, "edge": GOLD}
FAMILIES = [
    # the veil under a popup: dark enough that the city behind no longer competes with its text
    (r"bgmask\.png", paint_veil, {"fill": (0, 0, 0, 235)}),
    (r"bgmessage\.png", paint_veil, {"fill": (8, 6, 4, 210)}),
    (r"door\.png", paint_gate, {}),
    (r"logogame\.png", paint_logo, {}),
    (r"logoload1_bg\.png", paint_bar_back, {}),
    (r"logoload\d\.png", paint_bar_fill, {"fill": (200, 150, 50)}),
    (r"mapcityview\.png", paint_ground, {"grass": GRASS, "patch": GRASS_LIGHT, "path": SAND}),
    (r"map(world|stepbg)\.png", paint_campaign, {"grass": (38, 64, 34), "patch": (48, 76, 40)}),
    (r"mapstep(\d+)\.png", paint_stage_pin, {"fill": LACQUER}),
    # the world map's markers by map type, and the arrows toward later maps
    (r"star_(\d+)\.png", paint_place_marker, {"rings": [(110, 40, 150), (30, 90, 40), (90, 70, 24), (140, 45, 36)]}),
    (r"mvmaparrow\.png", paint_map_arrow, {}),
    (r"mvmapport(\d+)\.png", paint_portal, {}),
    # a unit's bars: the back, the enemy's and the player's life, the mana
    (r"mvnamechar\.png", paint_unit_bar_back, {}),
    (r"mvnamecharhp\.png", paint_bar_fill, {"fill": (214, 48, 36)}),
    (r"mvnamecharhp2\.png", paint_bar_fill, {"fill": (64, 196, 72)}),
    (r"mvnamecharhp3\.png", paint_bar_fill, {"fill": (56, 120, 224)}),
    # turn-order icons and slots are drawn over their own pictures
    (r"mvherotime\.png", paint_ring, {"edge": (90, 200, 100)}),
    (r"mvmontertime\.png", paint_ring, {"edge": (220, 70, 50)}),
    (r"(mvitemct\d+(_n|_d)?|mvitembag1|mvskilllvct)\.png", paint_slot, {}),
    (r"itemtype(\d+)\.png", paint_type_mark, {}),
    (r"donghanh(\d+)\.png", paint_disc, {"fills": [shade(c, 0.5) for c in GRADE_COLOURS]}),
    (r"mvkmtick0\.png", paint_point, {}),
    (r"kinhmach0_(\d+)_dis\.png", paint_disc, {"fills": [(62, 58, 70)]}),
    (r"kinhmach0_(\d+)\.png", paint_disc, {"hue": "meridian"}),
    (r"skillicon0empty\.png", paint_socket, {}),
    (r"mvbuttondesicon(\d+)\.png", paint_disc, {"hue": "menuicon", "emblems": MENU_ICONS}),
    (r"fireno(10000[1-5])_(\d+)\.png", paint_spark, {}),
    (r"(mvrightup|mvupatt|mvlvup)\.png", paint_arrow, {}),
    (r"mvbuilding(\d+)_(\d+)\.png", paint_building, {}),
    (r"herotextbg\.png", paint_sign, {}),
    # panels that carry pure red text: near black with a dull edge
    (r"(herotextpop|formmirek3)\.png", paint_panel, {"fill": PANEL_DEEP, "edge": BRONZE}),
    # a backdrop behind a screen's half: see-through, so whatever it ends up under still shows
    (r"formmirek0_back\.png", paint_panel, {"fill": (20, 16, 12, 150), "edge": BRONZE}),
    # the squad mark: a sword on a red disc (greyed when the hero is out of the squad)
    (r"mvatkicon\.png", paint_disc, {"fills": [LACQUER], "emblems": {0: "sword"}}),
    # the name box: its typed text is black
    (r"mvtxt\.png", paint_panel, {"fill": (234, 224, 198), "edge": BRONZE}),
    # the level number stands 31 px in from the frame's left edge and 7 px up from its foot
    (r"mvlevelct\.png", paint_level_frame, {"fill": PANEL, "edge": GOLD, "badge": (31, 7)}),
    (r"menutrangtri4\.png", paint_npc_frame, {}),
    (r"buildingtext(\d+)\.png", paint_sign_name, {}),
    (r"npcimg(\d+)\.png", paint_figure, {}),
    (r"npciconbig(\d+)\.png", paint_figure, {}),
    (r"mvherocardstand\.png", paint_stand, {"top": (70, 66, 60), "side": (44, 40, 36), "edge": (120, 112, 100)}),
    (r"mvherocardstand1\.png", paint_stand, {"top": (120, 92, 40), "side": (76, 58, 26), "edge": GOLD}),
    (r"(mvmonterstand\d*|herotem\d+)\.png", paint_figure, {}),
    (r"heroimg(\d+)\.png", paint_hero, {}),
    (r"herotype(\d+)\.png", paint_element, {}),
    (r"itemicon(\d+)\.png", paint_item, {"by": "icon"}),
    (r"questicon(\d+)\.png", paint_scroll, {}),
    (r"mvrank(\d+)\.png", paint_badge, {}),
    (r"(mvstar\d+|star_\d+|mvlvstar|mvstarsmall|mvkmtick1)\.png", paint_star, {}),
    (r"mvgold\.png", paint_coin, {"fill": (196, 198, 206)}),
    (r"mvmoney\.png", paint_coin, {"fill": (226, 180, 56)}),
    (r"mvvinhdu2?\.png", paint_coin, {"fill": (170, 80, 200)}),
    (r"checkbox_(on|off)\.png", paint_check, {}),
    (r"close\.png", paint_close, {}),
    (r"btheroviewtab(\d)\.png", paint_emblem, {}),
    # the top tabs are near black, so the red captions of locked chests read on them; the
    # chosen one ("bttab") is told by its lit rim and top
    (r"bttab_dis\.png", paint_tab, {"fill": (10, 16, 18), "edge": shade(TEAL_LIGHT, 0.6)}),
    (r"bttab\.png", paint_tab, {"fill": (6, 22, 26), "edge": (120, 210, 220), "lit": (90, 180, 190)}),
    (r"btheroviewtab\w*\.png", paint_tab, {"fill": TEAL}),
    (r"btadd\w*\.png", paint_button, {"fill": TEAL, "symbol": "+"}),
    (r"btdown\.png", paint_button, {"fill": TEAL, "symbol": "-"}),
    (r"btformback\.png", paint_button, {"fill": LACQUER, "symbol": "<"}),
    (r"btinfo\.png", paint_button, {"fill": TEAL, "symbol": "i"}),
    (r"btguide\.png", paint_button, {"fill": TEAL, "symbol": "?"}),
    (r"btfacebook\.png", paint_button, {"fill": (40, 70, 140), "symbol": "f"}),
    (r"btmenunew1\.png", paint_button, {"fill": LACQUER, "symbol": "x"}),
    (r"btmenunew2\.png", paint_button, {"fill": TEAL, "symbol": "A"}),
    (r"btcitymenu\.png", paint_button, {"fill": LACQUER, "symbol": ""}),  # carries a count
    # an NPC's service row carries orange, grey, red or blue text: a dark row
    (r"btnpcitem\.png", paint_panel, {"fill": PANEL, "edge": BRONZE}),
    # the page buttons' grey captions stay on them when they are greyed out
    (r"btsmall\.png", paint_button, {"fill": (80, 22, 16)}),
    (r"bt\w*\.png", paint_button, {"fill": LACQUER}),
    (r"(fireno\d+|fireicon\d+|firehieuung\d+|daneff\d+|skill\d+[a-z]+|skillfirehieuungass\d*|skillass\d*|guangquan|"
     r"ui_dachenggong|npcquesteff|questct\d+_eff)_?(\d+)?\.png", paint_effect, {}),
    (r"skillicon(\d+)\.png", paint_item, {"by": "skill"}),
    (r"(mvitemback\d+x\d+|mvitembag\d+|mvitemct\d+|mvherocard\w*|mvcardlist_select|skillicon0empty)\.png",
     paint_panel, {"fill": PANEL, "edge": BRONZE}),
    (r"mvrunect\.png", paint_bar_back, {}),
    (r"mvruneexp\.png", paint_bar_fill, {"fill": (70, 160, 210)}),
    (r"(form\w*|herotext\w*|mv\w*|questct\w*|buildingtext\d+|donghanh\d+|gochienthang|gothatbai)\.png",
     paint_panel, DARK_PANEL),
    (r"vongsang(tim|trang)?\d_\d_(\d+)\.png", paint_item_ring, {}),
    (r".+", paint_plain, {}),
]
FAMILY_PATTERNS = [(re.compile(pattern + "$"), painter, palette) for pattern, painter, palette in FAMILIES]

# A frame whose name ends so is the greyed form of the frame without the ending; the
# upright two-cell slot "mvitemct2_d" only looks like one, a meridian button's "_dis"
# frame is its usual look, which must keep its number readable, and "bttab_dis" is the
# look of every tab not chosen, painted as its own.
DISABLED = re.compile(r"(?!mvitemct|kinhmach|bttab_dis)(.+?)(_dis|_non_ct|_d)(\.png)$")


def greyed(image):
    """The disabled form: grey, darker, and flat, so it never reads as pressable."""
    grey = image.convert("LA").convert("RGBA")
    pixels = grey.load()
    for y in range(grey.height):
        for x in range(grey.width):
            r, g, b, a = pixels[x, y]
            v = int(40 + r * 0.45)
            pixels[x, y] = (v, v, v, a)
    return grey


def paint_frame(name, w, h):
    disabled = DISABLED.match(name)
    base = disabled.group(1) + disabled.group(3) if disabled else name
    for pattern, painter, palette in FAMILY_PATTERNS:
        match = pattern.match(base)
        if match:
            image = painter(w, h, match, palette)
            return greyed(image) if disabled else image
    raise AssertionError("the catch-all row matches every name")


# --- frame lists

def plist_dict(element):
    """A property-list <dict> as a Python dict of its child elements."""
    children = list(element)
    return {children[i].text: children[i + 1] for i in range(0, len(children) - 1, 2) if children[i].tag == "key"}


def numbers(text):
    return [int(float(n)) for n in re.findall(r"-?\d+(?:\.\d+)?", text or "")]


def read_frame_list(path):
    """(texture file, texture size, [(name, x, y, w, h, rotated)]) of one frame list."""
    root = plist_dict(ElementTree.parse(path).getroot().find("dict"))
    metadata = plist_dict(root["metadata"]) if "metadata" in root else {}
    texture = metadata.get("textureFileName")
    texture = texture.text if texture is not None else os.path.splitext(os.path.basename(path))[0] + ".png"
    frames = []
    for name, entry in plist_dict(root["frames"]).items():
        fields = plist_dict(entry)
        rect = fields.get("frame") if "frame" in fields else fields.get("textureRect")
        x, y, w, h = numbers(rect.text)
        rotated_field = fields.get("rotated") if "rotated" in fields else fields.get("textureRotated")
        frames.append((name, x, y, w, h, rotated_field is not None and rotated_field.tag == "true"))
    size = numbers(metadata["size"].text) if "size" in metadata else []
    if len(size) != 2:
        size = [max(x + (h if r else w) for _, x, _, w, h, r in frames), max(y + (w if r else h) for _, _, y, w, h, r in frames)]
    return texture, size, frames


def write_atlas(plist):
    texture, (width, height), frames = read_frame_list(plist)
    atlas = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    for name, x, y, w, h, rotated in frames:
        picture = paint_frame(name, w, h)
        atlas.paste(picture.rotate(-90, expand=True) if rotated else picture, (x, y))
    out = os.path.join(os.path.dirname(plist), texture)
    atlas.save(out, optimize=True)
    return out, len(frames)


# --- skeleton pages: each skeleton atlas names one page picture of the skeleton's size

def paint_clouds(w, h, match, palette):
    rng = random.Random(zlib.crc32(match.group(0).encode("utf-8")))
    image, draw = canvas(w, h)
    for _ in range(9):
        x, y, r = rng.randrange(w), rng.randrange(h // 2), rng.randrange(40, 110)
        draw.ellipse([x - r, y - r // 3, x + r, y + r // 3], fill=(230, 236, 246, 60))
    return image


def paint_decor(w, h, match, palette):
    """Map objects: a tree or a rock, by name."""
    image, draw = canvas(w, h)
    if zlib.crc32(match.group(1).encode("utf-8")) % 2:
        draw.rectangle([w * .45, h * .55, w * .55, h * .95], fill=(90, 62, 36))
        draw.ellipse([w * .15, h * .1, w * .85, h * .65], fill=(40, 92, 44), outline=(26, 60, 28), width=2)
    else:
        draw.polygon([(w * .15, h * .95), (w * .3, h * .5), (w * .6, h * .4), (w * .85, h * .95)], fill=(120, 118, 112),
                     outline=(70, 68, 64))
    return image


def paint_banner(w, h, match, palette):
    """The result banner: a ribbon saying how the battle ended."""
    image, draw = canvas(w, h)
    fill, edge, ink = palette["fill"], palette["edge"], palette["ink"]
    draw.polygon([(0, h * .3), (w * .12, h * .3), (w * .12, h * .8), (0, h * .8), (w * .05, h * .55)], fill=shade(fill, 0.6))
    draw.polygon([(w, h * .3), (w * .88, h * .3), (w * .88, h * .8), (w, h * .8), (w * .95, h * .55)], fill=shade(fill, 0.6))
    draw.rounded_rectangle([w * .08, h * .12, w * .92, h * .88], radius=12, fill=fill, outline=edge, width=4)
    text = palette["text"]
    size = int(min(h * 0.42, w * 0.8 / (len(text) * 0.62)))
    centred_text(draw, w, h, text, size, ink)
    return image


def paint_hero_figure(w, h, match, palette):
    image, draw = canvas(w, h)
    element = element_colour(int(match.group(1)))
    draw_figure(draw, w, h, element)
    return image


SKELETON_FAMILIES = [
    (r"spine/ui/win_lost/caishendao", paint_banner,
     {"text": "CHIẾN THẮNG", "fill": (150, 30, 20), "edge": GOLD, "ink": (255, 226, 120)}),
    (r"spine/ui/win_lost/cuoguocaishen", paint_banner,
     {"text": "THẤT BẠI", "fill": (40, 44, 56), "edge": (150, 154, 166), "ink": (220, 226, 240)}),
    (r"spine/char/(\d+)_\w+/\w+", paint_hero_figure, {}),
    (r"spine/(char/npc|thanthu|ui/bgchar|ui/win_lost)/(\w+)", paint_figure, {}),
    (r"spine/ui/maydong/\w+", paint_clouds, {}),
    (r"map/mapobj/(\w+)", paint_decor, {}),
    (r"spine/ui/cocay/(\w+)", paint_decor, {}),
    (r"spine/ui/(\w+)/\w+()", paint_effect, {}),
    (r".+", paint_plain, {}),
]
SKELETON_PATTERNS = [(re.compile(pattern + "$"), painter, palette) for pattern, painter, palette in SKELETON_FAMILIES]


def write_skeleton_page(atlas):
    with open(atlas, encoding="utf-8") as source:
        lines = [line.strip() for line in source]
    page = next((line for line in lines if line), "")
    size = next((numbers(line) for line in lines if line.startswith("size:")), [])
    if not page.endswith(".png") or len(size) != 2:
        return None
    key = os.path.splitext(os.path.relpath(atlas, ASSETS))[0].replace(os.sep, "/")
    for pattern, painter, palette in SKELETON_PATTERNS:
        match = pattern.match(key)
        if match:
            out = os.path.join(os.path.dirname(atlas), page)
            painter(size[0], size[1], match, palette).save(out, optimize=True)
            return out
    return None


# --- the battle maps' tile set: ground tiles from 26 on, a soft shadow under the decor ids

BATTLE_GROUND = [(58, 52, 38), (64, 58, 40), (50, 62, 38), (70, 60, 44), (54, 50, 40)]


def paint_tile(size, gid):
    rng = random.Random(gid)
    image, draw = canvas(size, size)
    if gid < 26:
        draw.ellipse([size * .2, size * .62, size * .8, size * .9], fill=(0, 0, 0, 60))
        return image
    base = BATTLE_GROUND[(gid - 26) % len(BATTLE_GROUND)]
    draw.rectangle([0, 0, size - 1, size - 1], fill=base)
    for _ in range(14):
        x, y, r = rng.randrange(size), rng.randrange(size), rng.randrange(2, 6)
        draw.ellipse([x - r, y - r // 2, x + r, y + r // 2], fill=shade(base, rng.choice((0.8, 1.15))))
    return image


def write_tile_sets():
    """Each tile set picture the battle maps name, painted once."""
    written = set()
    for tmx in sorted(glob.glob(os.path.join(ASSETS, "map", "tmx", "*.tmx"))):
        tileset = ElementTree.parse(tmx).getroot().find("tileset")
        picture = tileset.find("image") if tileset is not None else None
        if picture is None:
            continue
        out = os.path.join(os.path.dirname(tmx), picture.get("source"))
        if out in written:
            continue
        size, columns = int(tileset.get("tilewidth")), int(tileset.get("columns"))
        sheet = Image.new("RGBA", (int(picture.get("width")), int(picture.get("height"))), (0, 0, 0, 0))
        for index in range(int(tileset.get("tilecount"))):
            sheet.paste(paint_tile(size, int(tileset.get("firstgid")) + index), ((index % columns) * size, (index // columns) * size))
        sheet.save(out, optimize=True)
        written.add(out)
    return written


def main():
    lists = sorted(glob.glob(os.path.join(ASSETS, "**", "*.plist"), recursive=True))
    total = 0
    for plist in lists:
        out, count = write_atlas(plist)
        total += count
    skeletons = [a for a in sorted(glob.glob(os.path.join(ASSETS, "**", "*.atlas"), recursive=True)) if write_skeleton_page(a)]
    tile_sets = write_tile_sets()
    print("%d frames painted into %d atlases, %d skeleton pages, %d tile sets, under %s"
          % (total, len(lists), len(skeletons), len(tile_sets), ASSETS))
    art_motion.main()


if __name__ == "__main__":
    main()
