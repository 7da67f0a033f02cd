#!/usr/bin/env python3
"""Writes the unity batches of the game's libraries (cmake/UnityGroups.cmake).

A unity batch is one translation unit, so a file's local helpers meet its neighbours'.
Most meetings fail to compile (two kTag constants), but two local functions of one name
and different parameters, or a local function named like one a header declares, would
silently become one overload set: a call could reach the other file's helper. So
  - two sources whose local names meet (a function, constant, type or alias in the
    unnamed namespace, or a static at file scope; two aliases of one thing may meet)
    never share a batch;
  - a source compiles alone when one of its local functions shares its qualified name
    with a function any object of the game defines or calls, or when it declares `using`
    or `#define` at file scope, which would reach its neighbours.
Each source joins the first batch of its library, in path order, that it fits.

The functions come from the objects of a plain build (one object per file, with line
tables: `nm -l` names each function's file); the other names from the sources.

    tools/unity_groups.py BUILD_DIR BATCH_SIZE > cmake/UnityGroups.cmake
"""
import collections
import os
import re
import subprocess
import sys

LIBRARIES = ["engine", "core", "items", "online", "battle", "views", "screens", "app",
             "render", "host_lib", "standin_lib"]
SOURCE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

LEAKS = re.compile(r"^(using [^=]*;|#define )", re.M)
LOCAL_DECLARATION = [
    re.compile(r"^(?:static |inline |constexpr |const |thread_local )*[\w:<>,\s\*&]*?\b(\w+)\s*(?:\[[^\]]*\]\s*)*(?:=|\{|;)"),
    re.compile(r"^(?:struct|class|union|enum(?: class| struct)?)\s+(\w+)"),
    re.compile(r"^using\s+(\w+)\s*="),
    re.compile(r"^(?:static |inline |constexpr |\[\[\w+\]\] )*[\w:<>,\s\*&]+?\b(\w+)\s*\("),
]
ALIAS = re.compile(r"^(?:namespace|using)\s+(\w+)\s*=\s*([^;]+);")
# Sources that stay alone for a reason their names do not show.
KEEP_ALONE = {
    # Calls builtStaticTotal(), which datatool (writing that total) does not link: batched,
    # it would pull the call into datatool with its neighbours.
    "core/LoadClass.cpp",
}
NOT_NAMES = {"return", "namespace", "template", "operator", "if", "for", "while", "switch"}


def unqualified_function(name):
    """`game::(anonymous namespace)::label(int) const` -> `game::label`."""
    name = name.replace("(anonymous namespace)::", "")
    out, depth = [], 0
    for c in name:
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "(" and depth == 0:
            break
        elif depth == 0:
            out.append(c)
    return "".join(out).strip()


def object_functions(obj, source):
    """(local functions of `source`, every other function the object names)."""
    listing = subprocess.run(["nm", "-l", "-C", obj], capture_output=True, text=True, check=True).stdout
    local, named = set(), set()
    for line in listing.splitlines():
        symbol, _, where = line.partition("\t")
        parts = symbol.split(None, 2)
        if len(parts) < 2:
            continue
        kind, name = parts[-2], parts[-1]
        if name.startswith((".L", "_sub_", "DW.ref", "guard variable", "vtable", "typeinfo")):
            continue
        plain = name.replace("(anonymous namespace)::", "")
        key = unqualified_function(name)
        if not key:
            continue
        if kind == "t":
            # Lambdas and local statics belong to the function around them.
            if ")::" in plain or "{lambda" in plain:
                continue
            if os.path.normpath(where.rsplit(":", 1)[0]) == source:
                local.add(key)
        else:
            named.add(key)
    return local, named


def local_names(text):
    """Names declared at file scope in the unnamed namespace, and statics at file scope."""
    names, in_unnamed = {}, False
    for line in text.splitlines():
        if line.startswith("namespace {"):
            in_unnamed = True
            continue
        if line.startswith("}  // namespace") and in_unnamed:
            in_unnamed = False
            continue
        if not line[:1].isalpha():
            continue
        if not in_unnamed and not line.startswith("static "):
            continue
        alias = ALIAS.match(line)
        if alias:
            names[alias.group(1)] = alias.group(2).strip()
            continue
        for pattern in LOCAL_DECLARATION:
            match = pattern.match(line)
            if match and match.group(1) not in NOT_NAMES:
                names[match.group(1)] = None
                break
    return names


def conflicts(a, b):
    """Two sources clash when a local name of one is local to the other too, unless both
    are aliases of one thing (`namespace k = constants;` may be said twice)."""
    for name in a.keys() & b.keys():
        if a[name] is None or a[name] != b[name]:
            return True
    return False


def main(build, batch):
    sources = {}  # object -> (library, source path relative to the tree)
    for library in LIBRARIES:
        folder = os.path.join(build, "CMakeFiles", library + ".dir")
        for root, _, files in os.walk(folder):
            for f in files:
                if f.endswith(".cpp.o") and "cmake_pch" not in f:
                    obj = os.path.join(root, f)
                    sources[obj] = (library, os.path.relpath(obj, folder)[:-2])
    if not sources:
        sys.exit(f"unity_groups: no library objects under {build}; build it without unity batches first")

    functions = {obj: object_functions(obj, os.path.join(SOURCE, rel)) for obj, (_, rel) in sources.items()}
    named_count = collections.Counter(key for _, named in functions.values() for key in named)

    groups = collections.defaultdict(list)  # library -> [[(rel, names)]]
    alone = 0
    for obj, (library, rel) in sorted(sources.items(), key=lambda item: item[1][1]):
        text = open(os.path.join(SOURCE, rel), encoding="utf-8").read()
        local, named = functions[obj]
        if rel in KEEP_ALONE or LEAKS.search(text) or any(named_count[k] - (k in named) > 0 for k in local):
            alone += 1
            continue
        names = local_names(text)
        for key in local:
            names["()" + key] = None
        for group in groups[library]:
            if len(group) < batch and not any(conflicts(names, other) for _, other in group):
                group.append((rel, names))
                break
        else:
            groups[library].append([(rel, names)])

    alone += sum(1 for library in LIBRARIES for group in groups[library] if len(group) == 1)
    print("# Written by tools/unity_groups.py (make unity-groups) from a plain build: the unity")
    print("# batches of the game's libraries. No two sources in a batch share a local name; a")
    print(f"# source in no batch compiles alone ({alone} of {len(sources)} do, as does one added since).")
    for library in LIBRARIES:
        for n, group in enumerate(groups[library]):
            if len(group) > 1:
                print(f"game_unity_group({library}_{n}")
                for rel, _ in group:
                    print(f"  {rel}")
                print(")")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(os.path.abspath(sys.argv[1]), int(sys.argv[2]))
