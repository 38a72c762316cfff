#!/usr/bin/env python3
"""Writes the fighter model templates and their skeleton timings for every model the tables name.

    tools/content/make_fighters.py [repo root]

Reads content/tables/MonsterCfg.tsv (monsters and bosses, column `res`) and HeroConfig.tsv
(one model per star, column `res`, ';'-separated) and writes
  content/<res>.json            the model: a body with hit box and skeleton, child points
                                "hit", "root/shoot" and "root/hud"
  content/skeletons/<name>.json the skeleton timings the states and skills play
Existing files are overwritten; the output depends only on the tables (run it after adding a
model). There is no art: the renderer draws each skeleton as a placeholder.
"""
import csv
import json
import os
import re
import sys

# Kind -> (hit box size, animations). Animation times are seconds; "effects" is the event the
# skills answer (an AnimaEvent's default), "ani_complate" comes from the end of the animation.
KINDS = {
    "monster": ([0.6, 1.0, 0.5], {
        "idle": (1.0, True, []), "move": (0.8, True, []), "attack": (0.8, False, [("effects", 0.4)]),
        "skill": (1.0, False, [("effects", 0.5)]), "hit": (0.3, False, []), "die": (0.8, False, []),
        "win": (1.0, True, []),
    }),
    "boss": ([1.0, 1.8, 0.8], {
        "idle": (1.2, True, []), "move": (1.0, True, []), "attack": (1.0, False, [("effects", 0.5)]),
        "skill": (1.4, False, [("effects", 0.7)]), "hit": (0.3, False, []), "die": (1.2, False, []),
        "win": (1.2, True, []),
    }),
    "hero": ([0.6, 1.1, 0.5], {
        "idle": (1.0, True, []), "move": (0.8, True, []), "attack": (0.7, False, [("effects", 0.35)]),
        "skill": (1.2, False, [("effects", 0.6)]), "hit": (0.3, False, []), "die": (0.9, False, []),
        "win": (1.0, True, []),
    }),
}


def read_table(root, name):
    with open(os.path.join(root, "content", "tables", name + ".tsv"), encoding="utf-8", newline="") as f:
        rows = [r for r in csv.reader(f, delimiter="\t") if r and not r[0].startswith("#")]
    header = rows[0]
    return [dict(zip(header, r)) for r in rows[1:]]


def model(name, kind):
    box, _ = KINDS[kind]
    w, h, d = box
    return {
        "name": name,
        "children": [
            {"name": "body", "components": [
                {"type": "BoxCollider", "fields": {"center": [0, h / 2, 0], "size": [w, h, d]}},
                {"type": "SkeletonAnimation", "fields": {"skeletonDataPath": name, "startingAnimation": "idle",
                                                          "loop": True}},
            ]},
            {"name": "hit", "position": [0, round(h * 0.5, 3), 0]},
            {"name": "root", "children": [
                {"name": "shoot", "position": [round(w * 0.5, 3), round(h * 0.6, 3), 0]},
                {"name": "hud", "position": [0, round(h * 1.2, 3), 0]},
            ]},
        ],
    }


def skeleton(kind):
    _, anims = KINDS[kind]
    return {"skins": ["default"], "mix": 0.0, "animations": {
        n: {"duration": dur, "loop": loop, "events": [{"name": e, "time": t} for e, t in events]}
        for n, (dur, loop, events) in anims.items()}}


def write(path, doc):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(doc, indent=2, ensure_ascii=False)
    # Vectors and short lists on one line.
    text = re.sub(r"\[\s*([^\[\]{}]*?)\s*\]", lambda m: "[" + re.sub(r"\s*\n\s*", " ", m.group(1)) + "]", text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text + "\n")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..")
    models = {}
    for row in read_table(root, "MonsterCfg"):
        models[row["res"]] = "boss" if row["type"] == "1" else "monster"
    for row in read_table(root, "HeroConfig"):
        for res in row["res"].split(";"):
            if res:
                models[res] = "hero"
    for res, kind in sorted(models.items()):
        name = res.rsplit("/", 1)[-1]
        write(os.path.join(root, "content", res + ".json"), model(name, kind))
        write(os.path.join(root, "content", "skeletons", name + ".json"), skeleton(kind))
    print(f"{len(models)} models")


if __name__ == "__main__":
    main()
