#!/usr/bin/env bash
# Remakes the seeds in fuzz/corpus/ from what the game's own writers write: the fuzz
# setup's prepared character (its save files, a chest, a ranking and a race page), the
# static data datatool builds, two of our maps and replies in the stand-in server's form.
# Run after `make fuzz-build`: the save-file seeds must match the character the targets
# prepare, which the fixed clock and seed of the setup keep the same.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/fuzz
corpus=fuzz/corpus
raw=$(mktemp -d)
trap 'rm -rf "$raw"' EXIT

mkdir -p "$raw/files" "$raw/empty"
FUZZ_SEED_FOLDER=$raw/files $build/fuzz/fuzz_journal -runs=0 "$raw/empty" >/dev/null 2>&1
cd "$raw/files"
save() { "$OLDPWD/$build/datatool" unpack --key-name save "$1"; }
item=$(ls | sed -n 's/^\\dbb_lbbf553259item_\([0-9]*\)\.xml$/\1/p')
cd "$OLDPWD"
files=$raw/files
seed() { mkdir -p "$corpus/$1"; cat > "$corpus/$1/$2"; }
unpacked() { $build/datatool unpack --key-name save "$files/$1"; }

rm -rf "$corpus"
unpacked '\dbb_lbbf553259data.xml' | seed character_file character.xml
unpacked "\\dbb_lbbf553259item_$item.xml" | seed item_file items.xml
unpacked "\\amm_fdwa097272zpypzq_${item}_222.jcc" | seed hero_file squad.xml
unpacked "\\dbb_lbbf553259itemin_${item}_22222_2.xml" | seed hero_file heroes2.xml
unpacked "\\dbb_lbbf553259archi4_$item.xml" | seed archi_file archi.xml
unpacked "\\dbb_lbbf553259quest_$item.xml" | seed quest_file quest.xml
unpacked "\\amm_fdwa097272zpypzq_${item}_2.jcc" | seed chest_file chest2.xml
unpacked rank_page | seed rank_cache ranking.xml
unpacked race_page | seed rank_cache race.xml
unpacked "\\amm_fdwa097272zpypzq_${item}_222.jcc" | seed rank_team squad.xml
seed envelope character.bin < "$files/\\dbb_lbbf553259data.xml"
seed envelope items.bin < "$files/\\dbb_lbbf553259item_$item.xml"
seed envelope ranking.bin < "$files/rank_page"

# A journal as a save writes it, and one cut short by a kill.
target="\\dbb_lbbf553259item_$item.xml"
squad="\\amm_fdwa097272zpypzq_${item}_222.jcc"
printf 'saveall 1\n%s.tmp.a1B2c3\t%s\n%s.tmp.x9Y8z7\t%s\nend 2\n' "$target" "$target" "$squad" "$squad" | seed journal whole
printf 'saveall 1\n%s.tmp.a1B2c3\t%s\n' "$target" "$target" | seed journal cut-short

# The first records of each static data file, under the key its name starts with.
for key in text hero item skill monter npc quest archi world; do
  for bin in $build/assets/datastatic/$key*.bin; do
    $build/datatool unpack --key-name "$key" "$bin" | python3 -c '
import sys, xml.etree.ElementTree as ET
root = ET.fromstring(sys.stdin.read())
for extra in list(root)[3:]: root.remove(extra)
sys.stdout.write(ET.tostring(root, encoding="unicode"))' | seed static_records "$(basename "$bin" .bin).xml"
  done
done

# Two of our maps, and one of them with its layers as zlib-packed Base64.
cp assets/map/tmx/mapgame26.tmx assets/map/tmx/mapgame61.tmx "$(mkdir -p $corpus/tmx_map && echo $corpus/tmx_map)/"
python3 - "$corpus/tmx_map/mapgame61.tmx" > "$corpus/tmx_map/mapgame61-zlib.tmx" <<'PY'
import base64, re, struct, sys, zlib
text = open(sys.argv[1]).read()
def pack(m):
    gids = [int(g) for g in m.group(1).replace("\n", "").split(",") if g.strip()]
    data = zlib.compress(struct.pack("<%dI" % len(gids), *gids))
    return '<data encoding="base64" compression="zlib">' + base64.b64encode(data).decode() + "</data>"
sys.stdout.write(re.sub(r'<data encoding="csv">(.*?)</data>', pack, text, flags=re.S))
PY

# Replies as the stand-in server answers them.
reply() { printf '%s' "$2" | seed server_reply "$1"; }
reply summon-list '{"t":4311,"e":0,"m":"","ct":{"a":[{"idxsummon":3,"ok":1,"type":10},{"t":1,"i":12,"p":1,"l":1},{"t":2,"i":601,"p":1,"l":1}]}}'
reply free-check '{"t":431,"e":0,"m":"","ct":{"a":[{"idxsummon":3,"ok":1,"h":0,"m":5,"s":9}]}}'
reply rank-page '{"t":40,"e":0,"m":"ok","ct":{"a":[{"id":7,"na":"ann","rs":3,"lv":40,"mp":9000,"tp":2,"vl1":1,"sk":"","it":"","ra":1}]}}'
reply date-window '{"t":110,"e":0,"m":"","ct":{"a":[{"y":2026,"m":12,"d":30,"y2":2026,"m2":12,"d2":20}]}}'
reply refused '{"t":2,"e":1,"m":"Sai m\u1eadt kh\u1ea9u","ct":{"a":0}}'
