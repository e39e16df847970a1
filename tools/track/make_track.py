#!/usr/bin/env python3
"""Writes the shipped track (content/terrain: scenes.json, palette.json, chunks/*.json) from the chunk recipes.

    python3 tools/track/make_track.py [--check]

--check only runs the fairness check and compares the files on disk with what would be written.
The fairness check walks every chunk lane by lane: at every point some lane can be reached that a jump, a roll or
nothing at all gets through; no wall starts right at a chunk's entry; actions in one lane are spaced for top speed.
"""

import json
import sys
sys.dont_write_bytecode = True
import os
import re


HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import track_city  # noqa: E402
import track_special  # noqa: E402
import track_yard  # noqa: E402
from track_palette import palette  # noqa: E402

OUT = os.path.normpath(os.path.join(HERE, "..", "..", "content", "terrain"))
VERSION = 3
ENTRY_CLEAR = 12.0     # no wall may start this close to a chunk's entry: the hero may arrive in any lane
ACTION_GAP = 20.0      # two jumps or rolls in one lane stay this far apart
LANE_CHANGE = 4.0      # track covered while changing lanes


def file_name(camel):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", camel).lower().replace("t_n_t", "tnt")


def lanes_of(chunk):
    for n in chunk.static:
        if n.get("id") == "ground" or n.get("id") == "water":
            w, x = n["scale"][0], n["position"][0]
            if w > 20:
                return [-2, -1, 0, 1, 2]
            if w > 15:
                return [-1, 0, 1, 2] if x > 0 else [-2, -1, 0, 1]
    return [-1, 0, 1]


def fairness(chunk):
    problems = []
    lanes = lanes_of(chunk)
    half = chunk.half
    walls = [(l, a, b) for l, a, b, how in chunk.obstacles if how == "block"]
    # moving trains are recorded with their sweep, which may start at the entry: the hero sees them coming
    for l, a, b, how in chunk.obstacles:
        if how == "block" and -1 <= l <= 1 and a < -half + ENTRY_CLEAR and a > -half - 1e-6 and (b - a) < 60:
            problems.append(f"lane {l}: a wall starts {a + half:.1f} after the entry")
    for l in lanes:
        acts = sorted((a, b) for ll, a, b, how in chunk.obstacles if ll == l and how in ("jump", "roll", "slow"))
        for (a0, b0), (a1, b1) in zip(acts, acts[1:]):
            if a1 - b0 < ACTION_GAP:
                problems.append(f"lane {l}: two actions only {a1 - b0:.1f} apart at z {a1:.1f}")

    def free(l, z):
        return not any(ll == l and a - 0.5 <= z <= b + 0.5 for ll, a, b in walls)

    step = 0.5
    reach = {l: free(l, -half) and -1 <= l <= 1 for l in lanes}
    z = -half
    while z < half:
        nz = z + step
        nxt = {}
        for l in lanes:
            ok = free(l, nz)
            came = reach.get(l, False)
            for d in (-1, 1):
                src = l + d
                if reach.get(src, False) and all(free(l, nz + t) for t in (0, LANE_CHANGE / 2, LANE_CHANGE)):
                    came = True
            nxt[l] = ok and came
        reach = nxt
        if not any(reach.values()):
            problems.append(f"no lane gets through at z {nz:.1f}")
            break
        z = nz
    return problems


def build():
    chunks = track_city.all_chunks() + track_yard.all_chunks() + track_special.bonus_all() + track_special.temple_all()
    scenes = [("city", "normal", track_city.CITY_CODES), ("yard", "normal", track_yard.YARD_CODES),
              ("bonus", "bonus", track_special.BONUS_CODES), ("temple", "temple", track_special.TEMPLE_CODES)]
    files = {}
    names = []
    codes = {}
    problems = []
    for c in chunks:
        name = file_name(c.name)
        names.append(name)
        codes[c.code] = c
        files[os.path.join("chunks", name + ".json")] = c.doc()
        problems += [f"{name}: {p}" for p in fairness(c)]
    for sname, _, clist in scenes:
        for code in clist:
            if code not in codes:
                problems.append(f"scene {sname}: no chunk {code}")
        for code in set(clist):
            for alt in codes[code].info.get("listTerrainRan", []):
                if alt not in clist:
                    problems.append(f"scene {sname}: {code}'s alternative {alt} is not in the scene")
    files["scenes.json"] = {"format": "terrain-scenes", "version": VERSION, "templates": names,
                            "scenes": [{"name": n, "family": f, "codes": cl} for n, f, cl in scenes]}
    files["palette.json"] = palette()
    return files, problems


def dump(doc):
    return json.dumps(doc, indent=1) + "\n"


def main():
    check = "--check" in sys.argv[1:]
    files, problems = build()
    for p in problems:
        print("fairness:", p)
    stale = []
    for rel, doc in files.items():
        path = os.path.join(OUT, rel)
        text = dump(doc)
        if check:
            if not os.path.exists(path) or open(path).read() != text:
                stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)
    if not check:
        keep = {os.path.basename(r) for r in files if r.startswith("chunks")}
        for old in os.listdir(os.path.join(OUT, "chunks")):
            if old.endswith(".json") and old not in keep:
                os.remove(os.path.join(OUT, "chunks", old))
    for rel in stale:
        print("stale:", rel)
    print(f"{len(files) - 2} templates, {len(problems)} fairness problems")
    return 1 if (problems or stale) else 0


if __name__ == "__main__":
    sys.exit(main())
