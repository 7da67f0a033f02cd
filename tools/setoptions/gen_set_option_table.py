#!/usr/bin/env python3
"""Builds items/SetOptionTableData.cpp, the game's set option table.

The keys, the line counts, the whole entries and the single lines pinned below are the
game's own; the codes and ranges of every other line are content we author here, drawn
once from a fixed seed so that the table keeps its shape:
entries, ids, lines per entry, kinds, element rows and the sets of codes.

Run it from the repository root: python3 tools/setoptions/gen_set_option_table.py
The output is checked in; the table tests pin its shape and the pinned entries.
"""

import random
import sys
from pathlib import Path

SEED = 20240417

# --- keys: set group -> entries "ids(lines)"; a bare id has six lines
KEYS = """
1: 101(1) 102-104(2)
2: 105(2) 106(2) 107(2) 108(2) 109(2)
3: *(2)
4: 950-951 952-953
5: 954(2) 955-957(3)
6: 960(3) 961-964+968(3) 965(3) 966(3) 967(3)
7: 710 711(4) 712 713 714(2) 715
8: 716 717 718 719(2) 720(4) 721
9: 722(4) 723 724 725(2) 726 727
10: 728 729 730 731 732(5) 733(2)
11: 734 735 736 737(2) 738(5) 739
12: 740 741 742 743(2) 744
13: 745 746 747 748(4) 749(2)
14: 750 751 752(2) 753 754 755
15: 756 757 758 759(2) 760 761
16: 762 763(4) 764 765 766(2) 767
17: 768 769 770 771(2) 772(4) 773
18: 879 880 881(2) 882 883(4)
19: 774 775 776 777(2) 778
20: 779(5) 780 781 782(2) 783 784
21: 785(2) 786(4) 787 788 789
22: 790 791(5) 792 793(2) 794 795
23: 796(2) 797 798(4) 799 800
24: 802 803 804(2) 805 806
25: 807 808 809(2) 810 811 812
26: 884 885 886 887(2) 888 889
27: 813 814 815(2) 816 817 818
28: 819 820 821(2) 822 823(4) 824
29: 825 826 827(2) 828 829
30: 830(4) 831 832 833(2) 834 835
31: 801(2) 836 837 838 839 840
32: 861 862 863 864(2) 865(4) 866
33: 867 868 869 870(2) 871 872
34: 873 874 875 876 877(2) 878
35: 310 311 312 313 314(2) 315
40: 316 317 318 319(2) 320 321
45: 322(5) 323 324 325(2) 326 327
50: 328 329 330 331 332 333(2)
55: 334 335 336 337(2) 338(5) 339
60: 340 341 342 343(2) 344
65: 345 346 347 348(5) 349(2)
70: 350 351 352(2) 353 354 355
75: 356 357 358 359(2) 360 361
80: 362 363 364 365 366(2) 367
85: 368 369 370 371(2) 372 373
90: 374 375 376 377(2) 378
95: 379 380 381 382(2) 383 384
100: 385 386 387(2) 388 389
105: 390 391 392 393(2) 394 395
110: 396(2) 397 398 399 400
115: 401 402 403(2) 404 405 406
120: 407 408 409(2) 410 411 412
125: 413 414 415(2) 416 417 418
130: 419(5) 420 421 422 423 424
135: 425 426 427(2) 428 429
140: 430 431 432 433(2) 434 435
145: 436 437 438 439 440 441(2)
150: 442 443 444 445(2) 446(4) 447
155: 448 449 450 451(2) 452 453
"""

# Entries made of the fixed pair (55, 0) then (163, 1).
FIXED_PAIR_IDS = [714, 719, 725, 733, 737, 743, 749, 752, 759, 766, 771, 881, 777, 782, 785, 793, 796, 804,
                  809, 887, 815, 821, 827, 833, 801, 864, 870, 877, 314, 319, 325, 333, 337, 343, 349, 352,
                  359, 366, 371, 377, 382, 387, 393, 396, 403, 409, 415, 427, 433, 441, 445, 451]

# Lines: ("P", code, min, max) plain, ("E", row, min, max) element, ("S", skill id) skill.
def P(code, lo, hi): return ("P", code, lo, hi)
def E(row, lo, hi): return ("E", row, lo, hi)
def S(skill): return ("S", skill, 1, 3)

PINNED_ENTRIES = {
    101: [P(161, 15, 20)],
    102: [P(159, 150, 200), E(1, 15, 30)],
    108: [P(158, 150, 200), P(165, 30, 50)],
    950: [P(40, 5, 10), P(158, 150, 200), P(39, 5, 20), P(159, 150, 200), P(182, 200, 300), P(52, 15, 25)],
    952: [P(39, 5, 20), P(158, 150, 200), P(40, 5, 20), P(159, 150, 200), P(182, 200, 300), P(52, 15, 25)],
    961: [P(158, 100, 200), E(1, 15, 30), P(159, 100, 200)],
    710: [P(158, 150, 200), P(160, 20, 30), P(3147, 100, 150), P(147, 50, 200), P(184, 2, 6), S(10006)],
    718: [P(158, 200, 300), E(4, 30, 50), S(10201), E(1, 20, 30), E(5, 30, 50), E(6, 15, 30)],
    750: [P(158, 150, 200), E(1, 20, 30), P(42, 15, 20), E(2, 20, 30), E(3, 20, 30), P(161, 16, 24)],
    419: [P(158, 200, 300), S(10562), E(1, 20, 30), P(159, 100, 150), S(10567)],
    453: [P(158, 200, 300), E(1, 20, 30), P(164, 12, 20), E(4, 30, 50), S(10614), S(10615)],
}
# Single lines (definition id, line number 1-6) fixed within otherwise authored entries.
PINNED_LINES = {
    (732, 4): P(161, 15, 20),
    (787, 2): P(153, 250, 300),
    (811, 6): P(148, 20, 50),
    (367, 6): S(10458),
}
# Authored entries of the common sets.
COMMON_ENTRIES = {
    105: [P(158, 150, 200), E(1, 15, 30)],
    106: [P(159, 150, 200), E(1, 15, 30)],
    107: [P(182, 200, 300), P(165, 30, 50)],
    109: [P(158, 150, 200), P(161, 15, 20)],
    954: [P(159, 150, 200), E(1, 15, 30)],
    955: [P(158, 100, 200), E(1, 15, 30), P(182, 100, 200)],
    960: [P(182, 100, 200), E(1, 15, 30), P(158, 100, 200)],
    965: [P(159, 100, 200), E(4, 20, 40), P(158, 100, 200)],
    966: [P(158, 100, 200), E(1, 15, 30), P(153, 100, 150)],
    967: [P(182, 100, 200), E(1, 15, 30), P(159, 100, 200)],
}

# --- shape the table must keep
TOTAL_PLAIN = 745
TOTAL_SKILL = 395
ELEMENT_ROWS = {1: 214, 4: 117, 5: 33, 2: 15, 3: 2, 6: 2}
SKILL_IDS = 345
SKILL_FIRST, SKILL_LAST = 10001, 10617
PLAIN_CODES = [39, 40, 41, 42, 52, 147, 148, 149, 150, 151, 153, 155, 156, 158, 159, 160, 161, 162, 164, 165,
               176, 178, 179, 181, 182, 183, 184, 186, 187, 188, 189, 190, 248, 324, 331, 3147, 3148, 3149,
               3150, 3151, 3187]

# Ranges an authored plain line may take, by code.
PLAIN_RANGES = {
    39: [(5, 20), (5, 10)], 40: [(5, 20), (5, 10)], 41: [(5, 15)], 42: [(15, 20), (10, 20)], 52: [(15, 25)],
    153: [(250, 300), (100, 150)], 155: [(3, 6)], 156: [(2, 5)],
    158: [(150, 200), (200, 300), (100, 150)], 159: [(150, 200), (100, 150), (200, 300)],
    160: [(20, 30)], 161: [(15, 20), (16, 24)], 162: [(30, 50)], 164: [(12, 20)], 165: [(30, 50)],
    176: [(10, 15)], 178: [(15, 20)], 179: [(3, 5)], 181: [(3, 5)], 182: [(200, 300), (150, 250)],
    183: [(5, 10)], 184: [(2, 6)], 248: [(3, 5)], 324: [(5, 10)], 331: [(10, 20)], 3187: [(50, 100)],
}
for code in (147, 148, 149, 150, 151, 186, 187, 188, 189, 190):
    PLAIN_RANGES[code] = [(50, 200), (100, 150), (20, 50)]
for code in (3147, 3148, 3149, 3150, 3151):
    PLAIN_RANGES[code] = [(100, 150)]
ELEMENT_RANGES = {1: [(20, 30), (15, 30)], 2: [(20, 30)], 3: [(20, 30)], 4: [(30, 50)], 5: [(30, 50)], 6: [(15, 30)]}
# Codes an authored first line of a hero set takes, with their weights.
FIRST_LINE_CODES = [(158, 6), (182, 2), (159, 2)]
OTHER_PLAIN_WEIGHTS = {code: 1 for code in PLAIN_CODES}
OTHER_PLAIN_WEIGHTS.update({158: 3, 159: 4, 182: 3, 161: 3, 164: 2, 165: 2, 153: 2, 160: 2, 162: 2})


def parse_keys():
    entries = []
    for text in KEYS.strip().splitlines():
        group_text, rest = text.split(":")
        group = int(group_text)
        for token in rest.split():
            lines = 6
            if "(" in token:
                token, count = token[:-1].split("(")
                lines = int(count)
            if token == "*":
                ids = []
            else:
                ids = []
                for part in token.split("+"):
                    if "-" in part:
                        lo, hi = map(int, part.split("-"))
                        ids.extend(range(lo, hi + 1))
                    else:
                        ids.append(int(part))
            entries.append({"group": group, "ids": ids, "count": lines, "lines": [None] * lines})
    return entries


def take(values, taken):
    """Removes and returns the last value not in `taken`, or the last one when all are."""
    for n in range(len(values) - 1, -1, -1):
        if values[n] not in taken:
            return values.pop(n)
    return values.pop()


def build(rng):
    entries = parse_keys()
    by_first_id = {e["ids"][0]: e for e in entries if e["ids"]}
    fixed_pair = [("F", 55, 0, 0), ("F", 163, 1, 1)]
    for e in entries:
        first = e["ids"][0] if e["ids"] else None
        if first is None or first in FIXED_PAIR_IDS:
            assert e["count"] == 2
            e["lines"] = list(fixed_pair)
        elif first in PINNED_ENTRIES:
            e["lines"] = list(PINNED_ENTRIES[first])
        elif first in COMMON_ENTRIES:
            e["lines"] = list(COMMON_ENTRIES[first])
        assert len(e["lines"]) == e["count"], (e["group"], first)
    for (definition, line), value in PINNED_LINES.items():
        by_first_id[definition]["lines"][line - 1] = value

    # What is left to author, kind by kind.
    placed = [line for e in entries for line in e["lines"] if line is not None]
    budget = {("P",): TOTAL_PLAIN - sum(1 for l in placed if l[0] == "P"),
              ("S",): TOTAL_SKILL - sum(1 for l in placed if l[0] == "S")}
    for row, total in ELEMENT_ROWS.items():
        budget[("E", row)] = total - sum(1 for l in placed if l[0] == "E" and l[1] == row)
    assert all(v >= 0 for v in budget.values()), budget

    open_slots = [(e, k) for e in entries for k in range(e["count"]) if e["lines"][k] is None]
    assert len(open_slots) == sum(budget.values()), (len(open_slots), budget)

    # First lines of authored hero entries are plain; the other slots draw their kind
    # from what is left, weighted by it, avoiding a repeat of an element row in one entry.
    kinds = {}
    for e, k in open_slots:
        if k == 0:
            kinds[(id(e), k)] = ("P",)
            budget[("P",)] -= 1
    for e, k in open_slots:
        if k == 0:
            continue
        used_rows = {l[1] for l in e["lines"] if l is not None and l[0] == "E"}
        used_rows |= {kind[1] for (eid, _), kind in kinds.items() if eid == id(e) and kind[0] == "E"}
        choices = [kind for kind, left in budget.items() if left > 0 and not (kind[0] == "E" and kind[1] in used_rows)]
        if not choices:
            choices = [kind for kind, left in budget.items() if left > 0]
        weights = [budget[kind] for kind in choices]
        kind = rng.choices(choices, weights)[0]
        budget[kind] -= 1
        kinds[(id(e), k)] = kind
    assert all(v == 0 for v in budget.values()), budget

    # Skill ids: every pinned id, both ends of the range, the rest sampled; then each id
    # once and the remaining lines repeat some of them.
    pinned_skills = {l[1] for l in placed if l[0] == "S"}
    pool = [s for s in range(SKILL_FIRST + 1, SKILL_LAST) if s not in pinned_skills]
    fresh = sorted(rng.sample(pool, SKILL_IDS - len(pinned_skills) - 2) + [SKILL_FIRST, SKILL_LAST])
    skill_slots = [(e, k) for e, k in open_slots if kinds[(id(e), k)][0] == "S"]
    sequence = list(fresh)
    sequence += rng.sample(fresh, len(skill_slots) - len(fresh))
    rng.shuffle(sequence)

    # Plain codes: the first line from the first-line codes, the others so that every code
    # of the set appears at least once.
    plain_slots = [(e, k) for e, k in open_slots if kinds[(id(e), k)][0] == "P" and k > 0]
    plain_codes = list(PLAIN_CODES)
    weighted = [c for c, w in OTHER_PLAIN_WEIGHTS.items() for _ in range(w)]
    plain_codes += [rng.choice(weighted) for _ in range(len(plain_slots) - len(plain_codes))]
    rng.shuffle(plain_codes)

    for e, k in open_slots:
        kind = kinds[(id(e), k)]
        taken = {l[1] for l in e["lines"] if l is not None and l[0] == kind[0]}
        if kind[0] == "E":
            lo, hi = rng.choice(ELEMENT_RANGES[kind[1]])
            e["lines"][k] = E(kind[1], lo, hi)
        elif kind[0] == "S":
            e["lines"][k] = S(take(sequence, taken))
        elif k == 0:
            code = rng.choices([c for c, _ in FIRST_LINE_CODES], [w for _, w in FIRST_LINE_CODES])[0]
            lo, hi = rng.choice(PLAIN_RANGES[code])
            e["lines"][k] = P(code, lo, hi)
        else:
            code = take(plain_codes, taken)
            lo, hi = rng.choice(PLAIN_RANGES[code])
            e["lines"][k] = P(code, lo, hi)
    return entries


def check(entries):
    lines = [l for e in entries for l in e["lines"]]
    assert len(entries) == 321 and len(lines) == 1629
    assert sum(len(e["ids"]) for e in entries) == 330
    assert sum(1 for l in lines if l[0] == "P") == TOTAL_PLAIN
    assert sum(1 for l in lines if l[0] == "S") == TOTAL_SKILL
    assert sum(1 for l in lines if l[0] == "F") == 106
    for row, total in ELEMENT_ROWS.items():
        assert sum(1 for l in lines if l[0] == "E" and l[1] == row) == total
    skills = {l[1] for l in lines if l[0] == "S"}
    assert len(skills) == SKILL_IDS and min(skills) == SKILL_FIRST and max(skills) == SKILL_LAST
    assert {l[1] for l in lines if l[0] == "P"} == set(PLAIN_CODES)


KIND = {"P": "Plain", "E": "Element", "S": "Skill", "F": "Fixed"}


def emit(entries):
    out = []
    out.append("// Generated once by tools/setoptions/gen_set_option_table.py; change the script and rerun it")
    out.append("// rather than editing this file.")
    out.append("#include \"items/SetOptionTable.h\"")
    out.append("")
    out.append("namespace game {")
    out.append("namespace {")
    out.append("")
    out.append("using K = SetLineKind;")
    out.append("")
    out.append(f"constexpr std::array<SetEntry, {len(entries)}> kEntries{{{{")
    for e in entries:
        ids = ", ".join(str(i) for i in e["ids"])
        lines = ", ".join(f"{{K::{KIND[l[0]]}, {l[1]}, {l[2]}, {l[3]}}}" for l in e["lines"])
        out.append(f"    {{{e['group']}, {{{{{ids}}}}}, {len(e['ids'])}, {{{{{lines}}}}}, {e['count']}}},")
    out.append("}};")
    out.append("")
    keys = sorted((e["group"], i, n) for n, e in enumerate(entries) for i in e["ids"])
    out.append(f"constexpr std::array<SetKey, {len(keys)}> kKeys{{{{")
    for n in range(0, len(keys), 6):
        out.append("    " + " ".join(f"{{{g}, {i}, {x}}}," for g, i, x in keys[n:n + 6]))
    out.append("}};")
    out.append("")
    out.append("}  // namespace")
    out.append("")
    out.append("std::span<const SetEntry> SetOptionTable::entries() { return kEntries; }")
    out.append("")
    out.append("std::span<const SetKey> SetOptionTable::keys() { return kKeys; }")
    out.append("")
    out.append("}  // namespace game")
    return "\n".join(out) + "\n"


def main():
    entries = build(random.Random(SEED))
    check(entries)
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path("items/SetOptionTableData.cpp")
    target.write_text(emit(entries))
    print(f"wrote {target}: {len(entries)} entries")


if __name__ == "__main__":
    main()
