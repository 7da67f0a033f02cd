#!/usr/bin/env python3
"""Writes the game's own stand-in assets into assets/.

Everything here is ours and deliberately plain: sprite-frame lists (property-list XML)
whose frames carry the sizes the layouts depend on, bitmap fonts in the text .fnt format
with metrics for every character of the game's texts, skeleton and armature stand-ins
naming the animations the screens play. Run it from anywhere;
it rewrites its outputs and leaves every other file under assets/ alone.

    python3 tools/make_assets.py

The pictures of the frames are painted afterwards by tools/make_art.py, the sounds by
tools/make_sound.py.
"""

import os
import re
import struct
import unicodedata
import xml.etree.ElementTree as ElementTree
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(ROOT, "assets")
DATA = os.path.join(ROOT, "data")

DEFAULT_FRAME = (40, 40)

# --- frames whose size the layouts depend on
SIZED_FRAMES = {
    "door.png": (800, 480),
    "logoload1_bg.png": (470, 40),
    "logoload1.png": (448, 28),
    "logoload2.png": (448, 28),
    "logogame.png": (360, 150),
    "bgmask.png": (800, 480),
    "bgmessage.png": (600, 32),
    "formmirek0.png": (800, 480),
    "formmirek2.png": (230, 430),
    "formmirek3.png": (280, 180),
    "btsmall.png": (116, 54),
    "btsmall_dis.png": (116, 54),
    "herotextpop.png": (160, 60),
    # frames labels sit on: the title's Play button, the character card, the city's top bar
    "btplaygo.png": (180, 60),
    # the level frame reaches down past the level number at (31, 417), which sits on its badge
    "mvlevelct.png": (180, 80),
    "mvmoneyct.png": (90, 26),
    "mvcharslinfo.png": (400, 256),
    "btnpcitem.png": (380, 30),
    # the side panel most views hold at 360 x 390; the item popup scales it to its own size
    "formview3.png": (360, 390),
    # the backdrop of a screen's left half (the hero, a building) or of the result's rewards;
    # wide enough that its edge stays left of the counts under the building's first slot
    "formmirek0_back.png": (380, 400),
    # a city building's hanging sign, and the name the sign holds at (30, 110)
    "herotextbg.png": (60, 150),
    # the city's experience bar: background, fill and stencil at the bar's size
    "mvrunect.png": (104, 8),
    "mvruneexp.png": (104, 8),
    "mvrune_dis.png": (104, 8),
    # the city's map picture: its size sets how far the map pans
    "mapcityview.png": (1200, 900),
    # the campaign view's two faces fill the design space; a stage pin is its button's size
    "mapworld.png": (800, 480),
    "mapstepbg.png": (800, 480),
    "mapstep1.png": (80, 87),
    "mapstep1_dis.png": (80, 87),
    # a unit's bars: back, the three fills and the mask the fill is clipped to, all at the bar's size
    "mvnamechar.png": (50, 8),
    "mvnamecharhp.png": (50, 8),
    "mvnamecharhp2.png": (50, 8),
    "mvnamecharhp3.png": (50, 8),
    "mvnamecharhp_dis.png": (50, 8),
    # a turn-order icon holds its portrait at (25, 25)
    "mvherotime.png": (50, 50),
    "mvmontertime.png": (50, 50),
    # equipment slots at the sizes their cells take
    "mvitemct8.png": (60, 120),
    "mvitemct6.png": (60, 90),
    "mvitemct4.png": (60, 60),
    "mvitemct2_n.png": (60, 30),
    "mvitemct2_d.png": (30, 60),
    "mvitembag1.png": (30, 30),
    "mvskilllvct.png": (42, 53),
    "skillicon0empty.png": (36, 36),
    "mvkmtick0.png": (30, 30),
    "mvkmtick1.png": (30, 30),
    # tabs: the top ones carry their caption at (50, 15) and stand 80 apart; the side ones
    # hold their icon at (20, 38)
    "bttab.png": (78, 30),
    "bttab_dis.png": (78, 30),
    "btheroviewtab.png": (40, 76),
    "btheroviewtab_dis.png": (40, 76),
    # title plates: a heading's left edge 120 px left of the plate's centre; a name over a figure
    "mvtitle2.png": (260, 32),
    "mvtitle.png": (140, 24),
    # switches and the plus and minus buttons stand in rows 30 apart (the settings)
    "checkbox_on.png": (28, 28),
    "checkbox_off.png": (28, 28),
    "btadd.png": (30, 30),
    "btadd_dis.png": (30, 30),
    "btdown.png": (30, 30),
    "btdown_dis.png": (30, 30),
    # a building's NPC button frames the NPC's picture at the button's size
    "menutrangtri4.png": (90, 93),
}
SIZED_FRAMES.update({"mvbuilding%d_1.png" % n: (220, 200) for n in range(1, 6)})
SIZED_FRAMES.update({"buildingtext%d.png" % n: (44, 70) for n in range(1, 6)})
# a portal's seven frames at the portal's size
SIZED_FRAMES.update({"mvmapport%d.png" % n: (170, 216) for n in range(1, 8)})
# the eight meridian buttons, lit and unlit: they stand 45 apart, so the picture is smaller than the button
SIZED_FRAMES.update({"kinhmach0_%d%s.png" % (n, state): (44, 42) for n in range(1, 9) for state in ("", "_dis")})
# Pictures of buttons at their box's size, every state of one button alike: the platform
# shows a button's picture at the picture's own size, not stretched to the box.
# hero cards (the roster's and the summon's face-up and face-down ones) and the stands of a battle array
SIZED_FRAMES.update({name: (140, 180) for name in (
    "mvherocard.png", "mvherocard_select.png", "mvherocard_select_3.png", "mvherocard_select_10.png")})
SIZED_FRAMES.update({"mvherocardstand.png": (140, 72), "mvherocardstand1.png": (140, 72)})
# the roster's list rows
SIZED_FRAMES.update({"mvcardlist.png": (200, 64), "mvcardlist_select.png": (200, 64)})
# the quest list's rows
SIZED_FRAMES.update({"questicon%d%s.png" % (n, state): (80, 80)
                     for n in list(range(0, 13)) + [1000, 2000] for state in ("", "_dis")})
# the rankings' formation tabs
SIZED_FRAMES.update({"mvtranphap%d%s.png" % (n, state): (70, 72) for n in range(0, 8) for state in ("", "_dis")})
# the city menu's buttons
SIZED_FRAMES.update({"mvbuttondesicon%d.png" % n: (60, 60) for n in range(0, 13)})
# the city menu's settings and exit icons (elsewhere their buttons take the picture's size)
SIZED_FRAMES.update({"btmenunew1.png": (50, 50), "btmenunew2.png": (50, 50)})
# the hero kind filters (the element tabs of the forge and the sect hall use them larger)
SIZED_FRAMES.update({"herotype%d%s.png" % (n, state): (55, 54) for n in range(0, 36) for state in ("", "_dis")})

# Frames of the loading screen itself; everything else named by a screen goes to main.
LOGO_FRAMES = ["door.png", "logoload1_bg.png", "logoload1.png", "logoload2.png", "logogame.png"]

# Frames named by the screens, with a fixed name.
UI_FRAMES = """
bgmask.png bgmessage.png btadd.png btadd10.png btadd10_dis.png btadd_dis.png btaddmax.png
btaddmax_dis.png btatkicon1.png btatkicon2.png btatkicon3.png btautoquick.png btautoquick_dis.png
btchatview.png btcitymenu.png btdatau1.png btdatau2.png btdatau3.png btdown.png btdown_dis.png
btfacebook.png btformback.png btguide.png btheroviewrob.png btheroviewrob2.png btheroviewtab.png
btheroviewtab1.png btheroviewtab2.png btheroviewtab3.png btheroviewtab4.png btheroviewtab5.png
btheroviewtab6.png btheroviewtab_dis.png btheroviewtabb.png btheroviewtabb_dis.png btinfo.png
btmenunew1.png btmenunew2.png btnpcitem.png btoption1.png btoption10.png btoption12.png
btoption13.png btoption2.png btoption3.png btoption5.png btplaygo.png btskillcontrol02.png
btskillcontrol02_non_ct.png btskillcontrol12.png btskillcontrol12_non_ct.png
btskillcontrol1_non_ct.png btsmall.png btsmall_dis.png bttab.png bttab_dis.png bttkrank.png
btx2quick.png btx2quick_dis.png checkbox_off.png checkbox_on.png close.png formmirek0.png
formmirek0_back.png formmirek2.png formmirek3.png formview3.png gochienthang.png gothatbai.png
herotem1.png herotem2.png herotextbg.png herotextpop.png mvbuttondesicon8.png mvcardlist_select.png
mvcharslinfo.png mvchucphuc.png mvchucphucmt.png mvgold.png mvherocard.png mvherocard_select.png
mvherocard_select_10.png mvherocard_select_3.png mvherocardstand.png mvherocardstand1.png
mvheropage.png mvheropage_dis.png mvherotime.png mviconlogin.png mviconlogin_dis.png
mvitembag1.png mvitemct2_d.png mvitemct2_n.png mvitemct4.png mvitemct6.png mvitemct8.png
mvatkicon.png mvatkicon_dis.png mvkmtick0.png mvkmtick1.png mvlevelct.png mvlistupgrade.png mvloading.png mvlvstar.png mvlvup.png
mvmaparrow.png mvmapport1.png mvmapport2.png mvmapport3.png mvmapport4.png
mvmapport5.png mvmapport6.png mvmapport7.png mvmoney.png mvmoneyct.png mvmoneyct2.png mvmoneyct3.png
mvmonterstand1.png mvmontertime.png mvnamechar.png mvnamecharhp.png mvnamecharhp2.png
mvnamecharhp3.png mvnamecharhp_dis.png mvrightup.png mvroadtip.png mvrune_dis.png mvrunect.png
mvruneexp.png mvskilllvct.png mvstarsmall.png mvstarsmall_dis.png mvsummontime1.png
mvsummontime2.png mvsummontime3.png mvtitle.png mvtitle2.png mvtxt.png mvupatt.png mvvinhdu.png
mvvinhdu2.png npciconbig3.png npcquesteff_1.png questct1_dis.png questct1_eff.png
questct1_select.png skillicon0empty.png mapworld.png mapstepbg.png mapstep1.png mapstep1_dis.png
mapcityview.png menutrangtri4.png menutrangtri3.png
mvcardlist.png daneff10564_1.png daneff10564_2.png daneff10564_3.png daneff10564_4.png daneff10564_5.png
mvtranphap0.png mvtranphap1.png mvtranphap2.png mvtranphap3.png mvtranphap4.png mvtranphap5.png mvtranphap6.png mvtranphap7.png
mvtranphap0_dis.png mvtranphap1_dis.png mvtranphap2_dis.png mvtranphap3_dis.png mvtranphap4_dis.png mvtranphap5_dis.png
mvtranphap6_dis.png mvtranphap7_dis.png
""".split()


def numbered(pattern, numbers):
    return [pattern % n for n in numbers]


def data_ids(file_name, icon_attribute=None):
    """Ids (or icon numbers) of the records of one data file; none when it is absent."""
    path = os.path.join(DATA, file_name)
    if not os.path.exists(path):
        return []
    numbers = set()
    for record in ElementTree.parse(path).getroot().iter("a"):
        value = record.get(icon_attribute) if icon_attribute else None
        if not value or value == "0":
            value = record.get("i")
        if value and value.lstrip("-").isdigit():
            numbers.add(int(value))
    return sorted(numbers)


def item_ids_of_types(types):
    """Ids of the item definitions of the given types."""
    ids = set()
    for file_name in ("item_1.xml", "item_2.xml"):
        path = os.path.join(DATA, file_name)
        if os.path.exists(path):
            ids |= {int(r.get("i")) for r in ElementTree.parse(path).getroot().iter("a") if r.get("t") and int(r.get("t")) in types}
    return sorted(ids)


def family_frames():
    """Frames of the numbered families, by the frame list that carries them."""
    items = sorted(set(data_ids("item_1.xml", "a") + data_ids("item_2.xml", "a")))
    skills = sorted(set(data_ids("skill_1.xml") + data_ids("skill_2.xml") + [0]))
    npcs = sorted(set(data_ids("npc.xml")) | set(range(1, 21)))
    heroes = range(0, 36)
    # Turn-bar portraits of the map enemies built as heroes.
    enemies = [n for n in data_ids("monter.xml") if n > 100]
    backs = ["mvitemback%dx%d%s.png" % (w, h, state) for w in range(1, 4) for h in range(1, 5) for state in ("", "_dis")]
    return {
        "player/itemass.plist": numbered("itemicon%d.png", items) + backs,
        "player/heroass.plist": numbered("heroimg%d.png", heroes) + numbered("heroimg%d.png", enemies)
        + numbered("herotext%d.png", heroes)
        + numbered("herotype%d.png", heroes) + numbered("herotype%d_dis.png", heroes),
        "player/skillass.plist": numbered("skillicon%d.png", skills)
        # The two faces a bouncing star shot turns to after a hit.
        + ["fireicon32600_1_1.png", "fireicon32600_1_2.png"]
        # The face a 10623 shot turns to late in its flight.
        + ["fireicon10620_1.png"],
        "player/questass.plist": numbered("questicon%d.png", range(0, 11)) + numbered("questicon%d_dis.png", range(0, 11))
        + ["questicon1000.png"]
        + numbered("questicon%d.png", [11, 12, 2000]) + numbered("questicon%d_dis.png", [11, 12, 1000, 2000]),
        "player/rankass.plist": numbered("mvrank%d.png", range(0, 11)) + numbered("mvstar%d.png", range(0, 8))
        + numbered("star_%d.png", range(0, 4)) + numbered("star_%d_dis.png", range(0, 4)),
        "component/component.plist": numbered("npcimg%d.png", npcs) + numbered("npcimg%d_dis.png", npcs)
        + numbered("buildingtext%d.png", range(1, 6)) + numbered("mvtheluc%d.png", range(1, 5)) + numbered("mvbuilding%d_1.png", range(1, 6))
        + numbered("itemtype%d.png", range(0, 21)) + numbered("itemtype%d.png", range(21, 46))
        + numbered("mvbuttondesicon%d.png", range(0, 13))
        + numbered("itemtype%d.png", [100, 301, 302, 662, 928, 929, 930, 931, 3001])
        + numbered("upgradetraineff_%d.png", range(1, 11))
        + numbered("donghanh%d.png", range(0, 8)) + numbered("maptrainicon%d.png", range(1, 4))
        + numbered("maptrainicon%d_dis.png", range(1, 4)) + numbered("mvworldatk%d.png", range(1, 4))
        + numbered("mvitemdes%d.png", sorted(set(item_ids_of_types(range(34, 43)) + [233])))
        + numbered("kinhmach0_%d.png", range(1, 9)) + numbered("kinhmach0_%d_dis.png", range(1, 9))
        + numbered("mvherocard_eff10_%d.png", range(1, 5)) + numbered("mvherocard_eff3_%d.png", range(1, 5))
        + numbered("itemtype%d.png", [305]) + ["mvflag%d_%d.png" % (k, v) for k in range(0, 5) for v in range(1, 4)]
        + ring_frames(),
    }


# The rings around gold, purple and white items: one animation per ring size (in bag cells),
# its frame count as the bag's icon plays it.
RING_KINDS = ["vongsang", "vongsangtim", "vongsangtrang"]
RING_FRAMES = {(1, 1): 32, (1, 2): 50, (2, 1): 50, (2, 2): 68, (2, 3): 86}
# A ring's frames repeat after this many pictures, so each animation keeps few pixels.
RING_PICTURES = 8
RING = re.compile(r"(vongsang(?:tim|trang)?)(\d)_(\d)_(\d+)\.png$")


def ring_frames():
    return ["%s%d_%d_%d.png" % (kind, w, h, n) for kind in RING_KINDS
            for (w, h), count in RING_FRAMES.items() for n in range(1, count + 1)]


def shared_picture(name):
    """The frame whose picture `name` shows: a ring's later frames show its first ones again."""
    ring = RING.match(name)
    if not ring:
        return name
    kind, w, h, n = ring.group(1), ring.group(2), ring.group(3), int(ring.group(4))
    return "%s%s_%s_%d.png" % (kind, w, h, (n - 1) % RING_PICTURES + 1)


# --- the battle's frame animations, read from its own tables so the two never differ

# Basic attacks shoot picture 100000 + element; the ring shot and the split child have their own.
BASIC_SHOTS = [100000 + element for element in range(1, 6)] + [110014]
# Effect projectiles: image 1 (the buff shot) and 33100 turn through ten frames.
TURNING_EFFECTS = [1, 33100]
TURNING_EFFECT_FRAMES = 10
EFFECT_SIZE = (64, 64)
SHOT_SIZE = (40, 40)


def battle_tables():
    """(remap image -> picture, [(key kind, ids, frames)], [(effect picture, frames)]) of the battle's looks."""
    with open(os.path.join(ROOT, "battle", "FireLooks.cpp"), encoding="utf-8") as source:
        text = source.read()

    def block(name):
        match = re.search(r"\b%s\[\] = \{(.*?)\n\};" % name, text, re.S)
        if not match:
            raise SystemExit("battle/FireLooks.cpp has no %s" % name)
        return match.group(1)
    remaps = {int(a): int(b) for a, b in re.findall(r"\{(\d+), (\d+)\}", block("kRemaps"))}
    looks = [(kind, [int(n) for n in re.findall(r"\d+", ids)], int(frames))
             for kind, ids, frames in re.findall(r"\{Key::(\w+),\s*\{([\d,\s]+)\},\s*\{\.frames = (\d+)", block("kLooks"))]
    effects = []
    for effect, frames, look in re.findall(r"\{(\d+), (\d+), \{([^}]*)\}\}", block("kEffects")):
        picture = re.search(r"\.picture = (\d+)", look)
        effects.append((int(picture.group(1)) if picture else int(effect), int(frames)))
    return remaps, looks, effects


def battle_frames():
    """Frame name -> its list: every shot, hit effect and effect projectile the battle can show."""
    remaps, looks, effects = battle_tables()
    shots = {}
    for image in sorted(set(data_ids("skill_1.xml") + data_ids("skill_2.xml") + BASIC_SHOTS + list(remaps))):
        picture = remaps.get(image, image)
        frames = next((n for kind, ids, n in looks if (image if kind == "Skill" else picture) in ids), 1)
        shots[picture] = max(shots.get(picture, 1), frames)
    for kind, ids, frames in looks:
        if kind == "Picture":
            shots.update({picture: max(shots.get(picture, 1), frames) for picture in ids})
    sparks = {}
    for picture, frames in effects:
        sparks[picture] = max(sparks.get(picture, 0), frames)
    placed = {}
    for picture, frames in sorted(shots.items()):
        home = "player/fireicon%d.plist" % picture
        placed.update({"fireicon%d_%d.png" % (picture, k): home for k in range(1, frames + 1)})
    for picture, frames in sorted(sparks.items()):
        home = "player/fireno%d.plist" % picture
        placed.update({"fireno%d_%d.png" % (picture, k): home for k in range(1, frames + 1)})
    for image in TURNING_EFFECTS:
        placed.update({"firehieuung%d_%d.png" % (image, k): "player/skillfirehieuungass.plist"
                       for k in range(1, TURNING_EFFECT_FRAMES + 1)})
    return placed


def item_icon_definitions():
    """Icon number -> the attributes of the first item definition that shows it."""
    definitions = {}
    for file_name in ("item_1.xml", "item_2.xml"):
        path = os.path.join(DATA, file_name)
        if not os.path.exists(path):
            continue
        for record in ElementTree.parse(path).getroot().iter("a"):
            icon = record.get("a") if record.get("a") not in (None, "0") else record.get("i")
            if icon and icon.isdigit():
                definitions.setdefault(int(icon), record)
    return definitions


ITEM_ICON_CELLS = {icon: (int(record.get("c") or 1), int(record.get("h") or 1))
                   for icon, record in item_icon_definitions().items()}
ITEM_ICON = re.compile(r"itemicon(\d+)\.png$")


def frame_size(name):
    icon = ITEM_ICON.match(name)
    if icon:
        # An icon fills its item's block of 30-pixel bag cells, one point inside each edge.
        w, h = ITEM_ICON_CELLS.get(int(icon.group(1)), (1, 1))
        return (30 * w - 2, 30 * h - 2)
    if name.startswith("fireno"):
        return EFFECT_SIZE
    if name.startswith("fireicon") or name.startswith("firehieuung"):
        return SHOT_SIZE
    if name in SIZED_FRAMES:
        return SIZED_FRAMES[name]
    ring = RING.match(name)
    if ring:
        # Just outside the icon it surrounds, which fills its cells one point inside each edge.
        return (30 * int(ring.group(2)) + 4, 30 * int(ring.group(3)) + 4)
    if name.startswith("mvitemback") and "x" in name:
        w, h = name[len("mvitemback"):].split("_")[0].split(".")[0].split("x")
        return (30 * int(w), 30 * int(h))
    return DEFAULT_FRAME


def plist_text(frames, texture):
    """A frame list in the property-list format: frames laid out in rows of a texture."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<!DOCTYPE plist PUBLIC "-//Apple Computer//DTD PLIST 1.0//EN" '
        '"http://www.apple.com/DTDs/PropertyList-1.0.dtd">',
        '<plist version="1.0">',
        "    <dict>",
        "        <key>frames</key>",
        "        <dict>",
    ]
    x = y = row_height = 0
    width_limit = 2048
    placed = {}
    for name in frames:
        w, h = frame_size(name)
        shown = shared_picture(name)
        if shown in placed:
            at = placed[shown]
        else:
            if x + w > width_limit:
                x, y, row_height = 0, y + row_height + 2, 0
            at = placed[shown] = (x, y)
            x += w + 2
            row_height = max(row_height, h)
        lines += [
            "            <key>%s</key>" % name,
            "            <dict>",
            "                <key>frame</key>",
            "                <string>{{%d,%d},{%d,%d}}</string>" % (at[0], at[1], w, h),
            "                <key>offset</key>",
            "                <string>{0,0}</string>",
            "                <key>rotated</key>",
            "                <false/>",
            "                <key>sourceColorRect</key>",
            "                <string>{{0,0},{%d,%d}}</string>" % (w, h),
            "                <key>sourceSize</key>",
            "                <string>{%d,%d}</string>" % (w, h),
            "            </dict>",
        ]
    lines += [
        "        </dict>",
        "        <key>metadata</key>",
        "        <dict>",
        "            <key>format</key>",
        "            <integer>2</integer>",
        "            <key>realTextureFileName</key>",
        "            <string>%s</string>" % texture,
        "            <key>size</key>",
        "            <string>{%d,%d}</string>" % (width_limit, y + row_height + 2),
        "            <key>textureFileName</key>",
        "            <string>%s</string>" % texture,
        "        </dict>",
        "    </dict>",
        "</plist>",
    ]
    return "\n".join(lines) + "\n"


def write(relative, content, mode="w"):
    path = os.path.join(ASSETS, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8", "newline": "\n"})) as out:
        out.write(content)


def tiny_png():
    """A 1 x 1 transparent PNG, for the pictures the armature loader asks to exist."""
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\x00\x00\x00\x00\x00")) \
        + chunk(b"IEND", b"")


# --- fonts

def font_characters():
    """Every character the game's texts can show: ASCII, the Vietnamese letters, and
    whatever else the data files use."""
    codes = set(range(32, 127)) | set(range(0xA0, 0x180)) | {0x1A0, 0x1A1, 0x1AF, 0x1B0}
    codes |= set(range(0x1EA0, 0x1EFA)) | {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026}
    for name in sorted(os.listdir(DATA)) if os.path.isdir(DATA) else []:
        if name.endswith(".xml"):
            with open(os.path.join(DATA, name), encoding="utf-8") as source:
                codes |= {ord(c) for c in source.read() if ord(c) >= 32}
    return sorted(codes)


def glyph_width(code, size):
    """A plain proportional face: narrow, wide and ordinary letters by their base letter."""
    base = unicodedata.normalize("NFD", chr(code))[0]
    if base == " ":
        return size * 0.3
    if base in "iljI.,:;'!|`":
        return size * 0.25
    if base in "mwMW@%":
        return size * 0.75
    if base.isupper() or base.isdigit():
        return size * 0.55
    return size * 0.48


def fnt_text(face, size, line_height, base, characters):
    lines = [
        'info face="%s" size=%d bold=0 italic=0 charset="" unicode=1 stretchH=100 smooth=1 aa=1 '
        'padding=0,0,0,0 spacing=1,1' % (face, size),
        "common lineHeight=%d base=%d scaleW=1024 scaleH=1024 pages=1 packed=0" % (line_height, base),
        'page id=0 file="%s.png"' % face,
        "chars count=%d" % len(characters),
    ]
    x = y = 0
    for code in characters:
        advance = max(1, int(round(glyph_width(code, size))))
        width = 0 if code == 32 else max(1, advance - 1)
        if x + width > 1020:
            x, y = 0, y + line_height
        lines.append("char id=%d x=%d y=%d width=%d height=%d xoffset=0 yoffset=%d xadvance=%d page=0 chnl=15"
                     % (code, x, y, width, line_height - 2, 1, advance))
        x += width + 2
    return "\n".join(lines) + "\n"


FONTS = [
    # file, face, size, line height, base
    ("fnt_char.fnt", "fnt_char", 24, 28, 22),
    ("fnt_number.fnt", "fnt_number", 22, 26, 20),
    ("blood_number_bold.fnt", "blood_number_bold", 20, 24, 18),
    ("font_38.fnt", "font_38", 38, 44, 36),
]


# --- skeletons and armatures

def skeleton_json(width, height):
    animations = [("standby", 1.0), ("stand1", 1.0), ("idle", 0.6), ("run", 0.8), ("attack", 0.5),
                  ("animation", 1.2), ("loading", 1.0), ("IDLE", 0.6)]
    body = ",\n".join('    "%s": {"duration": %s}' % (name, duration) for name, duration in animations)
    return '{\n  "width": %d,\n  "height": %d,\n  "animations": {\n%s\n  }\n}\n' % (width, height, body)


def atlas_text(stem, width, height):
    return ("%s.png\nsize: %d,%d\nformat: RGBA8888\nfilter: Linear,Linear\nrepeat: none\nbody\n  rotate: false\n"
            "  xy: 0, 0\n  size: %d, %d\n  orig: %d, %d\n  offset: 0, 0\n  index: -1\n"
            % (stem, width, height, width, height, width, height))


def skeleton_size(path):
    if path.endswith("maydong/boyun"):
        return (800, 480)
    if "/win_lost/" in path:
        return (400, 140)  # the result banner, a ribbon
    if path.startswith("map/"):
        return (100, 100)
    return (120, 160)


def armature_json(name):
    return ('{\n  "name": "%s",\n  "movements": {\n    "loading": {"frames": 12, "fps": 24, "loop": true}\n  }\n}\n'
            % name)


# --- the loading screen's lists, read from the game's own table so the two never differ

def loading_lists():
    with open(os.path.join(ROOT, "screens", "start", "LoadingAssets.h"), encoding="utf-8") as header:
        text = header.read()

    def array(name):
        """The texts of one table, or of one text constant."""
        match = re.search(r"\b%s\{\{(.*?)\}\};" % name, text, re.S) or re.search(r"\b%s = (\"[^\"]+\");" % name, text)
        if not match:
            raise SystemExit("screens/start/LoadingAssets.h has no %s" % name)
        return re.findall(r'"([^"]+)"', match.group(1))
    return array


def main():
    array = loading_lists()
    plists = array("kFirstFrameLists") + array("kFrameListsA") + array("kFrameListsB") + array("kMapFrameLists")
    families = family_frames()
    # A battle frame goes to the list of its own name when the game loads one, else to the shared skill list.
    named = {name for frames in families.values() for name in frames}
    for name, home in battle_frames().items():
        if name in named:
            continue
        families.setdefault(home if home in plists else "player/skillass2.plist", []).append(name)
    for plist in plists:
        stem = os.path.splitext(os.path.basename(plist))[0]
        if plist == "logo/logo.plist":
            frames = LOGO_FRAMES
        elif plist == "component/main.plist":
            frames = [f for f in UI_FRAMES if f not in LOGO_FRAMES]
        else:
            # Numbered frames "<stem>_1.png" .. for the frame animations the list stands for.
            listed = families.get(plist, [])
            frames = listed + [f for f in ("%s_%d.png" % (stem, i) for i in range(1, 9)) if f not in listed]
        write(plist, plist_text(frames, stem + ".png"))

    characters = font_characters()
    for file_name, face, size, line_height, base in FONTS:
        write(file_name, fnt_text(face, size, line_height, base, characters))

    skeletons = [p for group in ("kGroup1", "kGroup2", "kGroup3", "kGroup5") for p in array(group)]
    for path in skeletons:
        width, height = skeleton_size(path)
        write(path + ".json", skeleton_json(width, height))
        write(path + ".atlas", atlas_text(os.path.basename(path), width, height))

    for image, plist, config in zip(*[iter(array("kGroup6"))] * 3):
        name = os.path.splitext(os.path.basename(config))[0]
        write(image, tiny_png(), "wb")
        write(plist, plist_text(["%s_%d.png" % (name, i) for i in range(1, 13)], os.path.basename(image)))
        write(config, armature_json(name))

    print("assets written to %s" % ASSETS)


if __name__ == "__main__":
    main()
