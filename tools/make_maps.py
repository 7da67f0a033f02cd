#!/usr/bin/env python3
"""Writes the tile map of every world map in data/world.xml into assets/map/tmx/.

Each map is "map/tmx/mapgame<id>.tmx" on the 64-pixel grid, with an "Object" layer of
decor ids 1-25 and a "Bui" layer of building numbers 1-5, as the battle map reads them,
over a "Ground" layer of tiles 26-30 that only the picture uses.
Every world gets one, whatever its type: the city-type maps of the campaign are what a
campaign stage's battle is fought on. Who stands on a map (its line-up, its boss, its
reinforcements) comes from the world's data and the battle rules, not from the file.

    python3 tools/make_maps.py
"""

import os
import zlib
import xml.etree.ElementTree as ElementTree

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TMX = os.path.join(ROOT, "assets", "map", "tmx")
WORLDS = os.path.join(ROOT, "data", "world.xml")

MAP_SIZE = (12, 7)
# Larger than the screen, so that the map pans.
LARGE_MAPS = {28: (20, 12)}
DECOR_IDS = 25
BUILDING_IDS = 5


def world_ids():
    return sorted(int(record.get("i")) for record in ElementTree.parse(WORLDS).getroot().iter("a"))


def map_cells(map_id, columns, rows):
    """Decor along the top row and a few cells below it, a building at the left edge.

    The building stands three rows up from the foot: in the bottom row it would sit under
    the potion buttons and their counts in the screen's lower left corner."""
    objects = [[0] * columns for _ in range(rows)]
    buildings = [[0] * columns for _ in range(rows)]
    for column in range(0, columns, 3):
        objects[0][column] = 1 + (map_id + column) % DECOR_IDS
    objects[rows - 1][columns - 1] = 20
    objects[rows // 2][0] = 1 + map_id % DECOR_IDS
    buildings[rows - 3][0] = 1 + map_id % BUILDING_IDS
    return objects, buildings


# Tiles 1-25 of the tile set stand under the decor of those ids; tiles 26-30 are ground,
# laid under everything on a layer of its own that the game never reads.
GROUND_TILES = range(26, 31)


def ground_cells(map_id, columns, rows):
    """Mostly plain ground, a patch here and there, the same for a map every time."""
    cells = []
    for row in range(rows):
        line = []
        for column in range(columns):
            mix = zlib.crc32(b"%d,%d,%d" % (map_id, row, column)) % 10
            line.append(GROUND_TILES[0] if mix < 6 else GROUND_TILES[1 + mix % (len(GROUND_TILES) - 1)])
        cells.append(line)
    return cells


def tmx_layer(name, cells):
    rows = [",".join(str(gid) for gid in row) for row in cells]
    return ('  <layer name="%s" width="%d" height="%d">\n   <data encoding="csv">\n%s\n   </data>\n  </layer>\n'
            % (name, len(cells[0]), len(cells), ",\n".join(rows)))


def map_text(map_id):
    columns, rows = LARGE_MAPS.get(map_id, MAP_SIZE)
    objects, buildings = map_cells(map_id, columns, rows)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<map version="1.0" orientation="orthogonal" renderorder="right-down" width="%d" height="%d" '
            'tilewidth="64" tileheight="64" infinite="0">\n'
            ' <tileset firstgid="1" name="mapobject" tilewidth="64" tileheight="64" tilecount="30" columns="6">\n'
            '  <image source="mapobject.png" width="384" height="320"/>\n </tileset>\n'
            % (columns, rows)) + tmx_layer("Ground", ground_cells(map_id, columns, rows)) \
        + tmx_layer("Object", objects) + tmx_layer("Bui", buildings) + "</map>\n"


def main():
    os.makedirs(TMX, exist_ok=True)
    ids = world_ids()
    for map_id in ids:
        with open(os.path.join(TMX, "mapgame%d.tmx" % map_id), "w", encoding="utf-8", newline="\n") as out:
            out.write(map_text(map_id))
    print("%d tile maps written to %s" % (len(ids), TMX))


if __name__ == "__main__":
    main()
