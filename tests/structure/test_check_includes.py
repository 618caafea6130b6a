#!/usr/bin/env python3
"""The include checker on a small tree with one fault of each kind (fixture/src): it must name
each one and fail; on the real tree (src/) it must pass."""
import os
import subprocess
import sys

here = os.path.dirname(os.path.abspath(__file__))
checker = os.path.join(here, "check_includes.py")


def run(src):
    done = subprocess.run([sys.executable, checker, src], capture_output=True, text=True)
    return done.returncode, done.stdout


code, out = run(os.path.join(here, "fixture", "src"))
expected = [
    # A module including a later module, and the engine including the game.
    'src/engine/core/Clock.h:3: #include "engine/render/Picture.h": engine/core (engine.core) may not include engine/render (engine.render)',
    'src/engine/render/Picture.h:3: #include "game/Food/Egg.h": engine/render (engine.render) may not include game/Food (game.rules)',
    # The rules including play.
    'src/game/Food/Egg.h:4: #include "game/Game/Referee.h": game/Food (game.rules) may not include game/Game (game.play)',
    # A folder the table does not place.
    "src/game/Unlisted/Odd.h:2: #include \"game/Food/Egg.h\": src/game/Unlisted is in no layer of layers.txt",
    # Loops, each with the includes that make it.
    "folders include each other: engine/core, engine/render",
    "folders include each other: game/Food, game/Game",
    '    src/game/Game/Referee.h:2: #include "game/Food/Egg.h"',
]
failures = [line for line in expected if line not in out.splitlines()]
if code != 1:
    failures.append(f"exit code {code}, not 1")
code, real = run(os.path.join(here, "..", "..", "src"))
if code != 0:
    failures.append("the source tree has include faults:\n" + real)
for f in failures:
    print("MISSING:", f)
if failures:
    print("--- the checker said on the fixture:\n" + out)
    sys.exit(1)
print("the checker names every fault of the fixture, and src/ has none")
