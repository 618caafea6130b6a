#!/usr/bin/env python3
"""Reads every #include "..." under src/ and checks it against layers.txt: no folder includes a
folder of a later layer, the engine includes nothing of the game, and the folders include each
other without a loop. Prints each fault with the line that makes it; exits 1 if there is any.

    tests/structure/check_includes.py [SRC_DIR] [LAYERS_FILE]
"""
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "../../src"))
layers_file = sys.argv[2] if len(sys.argv) > 2 else os.path.join(here, "layers.txt")

layer_of = {}   # folder -> (layer index, layer name), in the order of the file
for line in open(layers_file, encoding="utf-8"):
    words = line.split("#", 1)[0].split()
    if words:
        number = len({index for index, _ in layer_of.values()})
        for folder in words[1:]:
            layer_of[folder] = (number, words[0])


def layer(folder):
    best = None
    for prefix, value in layer_of.items():
        if folder == prefix or folder.startswith(prefix + "/"):
            if best is None or len(prefix) > len(best[0]):
                best = (prefix, value)
    return best[1] if best else None


include = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
faults = []
edges = {}      # (from folder, to folder) -> first "file:line: #include" that makes it
for dirpath, _, names in os.walk(src):
    for name in sorted(names):
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.join(dirpath, name)
        rel = os.path.relpath(path, src)
        folder = os.path.dirname(rel) or os.path.splitext(rel)[0]
        if folder.startswith("game") and os.path.dirname(rel) == "game":
            folder = "game/" + os.path.splitext(name)[0]
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, text in enumerate(f, 1):
                m = include.match(text)
                if not m:
                    continue
                target = m.group(1)
                if not target.startswith(("engine/", "game/")):
                    continue    # the folder's own files, generated sources, third-party headers
                to = os.path.dirname(target)
                if to == folder:
                    continue
                where = f"src/{rel}:{number}: #include \"{target}\""
                mine, theirs = layer(folder), layer(to)
                if mine is None:
                    faults.append(f"{where}: src/{folder} is in no layer of {os.path.basename(layers_file)}")
                    continue
                if theirs is None:
                    faults.append(f"{where}: src/{to} is in no layer of {os.path.basename(layers_file)}")
                    continue
                if theirs[0] > mine[0]:
                    faults.append(f"{where}: {folder} ({mine[1]}) may not include {to} ({theirs[1]})")
                edges.setdefault((folder, to), where)

# Loops among folders (Tarjan's strongly connected components).
graph = {}
for a, b in edges:
    graph.setdefault(a, set()).add(b)
    graph.setdefault(b, set())
index, low, stack, on_stack, loops, counter = {}, {}, [], set(), [], [0]
sys.setrecursionlimit(100000)


def visit(v):
    index[v] = low[v] = counter[0]
    counter[0] += 1
    stack.append(v)
    on_stack.add(v)
    for w in sorted(graph[v]):
        if w not in index:
            visit(w)
            low[v] = min(low[v], low[w])
        elif w in on_stack:
            low[v] = min(low[v], index[w])
    if low[v] == index[v]:
        component = []
        while True:
            w = stack.pop()
            on_stack.discard(w)
            component.append(w)
            if w == v:
                break
        if len(component) > 1:
            loops.append(sorted(component))


for v in sorted(graph):
    if v not in index:
        visit(v)
for component in loops:
    members = set(component)
    faults.append("folders include each other: " + ", ".join(component))
    for (a, b), where in sorted(edges.items()):
        if a in members and b in members:
            faults.append(f"    {where}")

for fault in faults:
    print(fault)
if faults:
    print(f"{len(faults)} include faults (tests/structure/layers.txt says who may include whom)")
    sys.exit(1)
print(f"{len(edges)} folder-to-folder includes, all downward and without loops")
