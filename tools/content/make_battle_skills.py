#!/usr/bin/env python3
"""Writes the castable skill templates of the castle, the monsters and the bosses into
content/skills/ (one per SkillConfig res of those kinds). Run it again after adding rows.

Castle skills strike a box in front of the castle; monster and boss attacks strike a box around
the attacker a little after the swing starts. Placeholders until real skills are designed."""
import csv
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "content" / "skills"

# castle type -> (offset ahead of the castle, half extents of the struck box, effect)
CASTLE = {
    1: ([4.0, 0.0, 0.0], [4.5, 5.0, 3.0]),
    2: ([3.0, 0.0, 0.0], [3.5, 5.0, 3.0]),
    3: ([5.0, 0.0, 0.0], [3.0, 5.0, 3.0]),
    4: ([4.0, 0.0, 0.0], [5.0, 5.0, 3.0]),
}


def castle(kind):
    offset, half = CASTLE[kind]
    # A row's num caps the targets of one strike: a cast strikes four times in a row.
    strikes = [{"time": 0.1 * i, "ations": [
        {"type": "Damage_OnceHit", "targetGroup": "Hostile", "range": half, "flag": 1}]} for i in range(1, 4)]
    return {
        "class": "MainSkill",
        "finishDestory": False,
        "battlefieldSelect": "AttackedNode",
        "activeEvent": [
            {"time": 0, "ations": [
                {"type": "Misc_SetToRootPos", "useOffset": True, "offset": offset},
                {"type": "Misc_PlayEffect", "effect": "Effect/SkillsEffect/P_Effect_BigBigBlast_01", "effectTime": 0.6},
                {"type": "Damage_OnceHit", "targetGroup": "Hostile", "range": half, "flag": 1},
            ]},
            *strikes,
            {"time": 0.5, "ations": [{"type": "Misc_FinishSkill"}]},
        ],
    }


def attack(reach, width, hit_time, end_time, select):
    return {
        "class": "MainSkill",
        "finishDestory": False,
        "battlefieldSelect": select,
        "activeEvent": [
            {"time": 0, "ations": [{"type": "Misc_SetToRootPos"}]},
            {"time": hit_time, "ations": [
                {"type": "Damage_OnceHit", "targetGroup": "Hostile", "range": [reach, 3.0, width]},
            ]},
            {"time": end_time, "ations": [{"type": "Misc_FinishSkill"}]},
        ],
    }


def main():
    with open(ROOT / "content" / "tables" / "SkillConfig.tsv", newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f, delimiter="\t"))
    written = set()
    for row in rows:
        res = row["res"]
        name = res.split("/", 1)[1]
        if name in written:
            continue
        reach = max(float(row["rangLength"]), 0.5) + 0.6
        width = max(float(row["rangWidth"]), 0.5)
        if name.startswith("castle_"):
            doc = castle(int(name.split("_")[1]))
        elif name.startswith("monster_"):
            doc = attack(reach, width, 0.4, 0.7, "Horizontal")
        elif name.startswith(("boss_", "cboss_")):
            doc = attack(reach, width, 0.5, 0.9, "HorizontalWithRandom")
        else:
            continue
        (OUT / f"{name}.json").write_text(json.dumps(doc, indent=2) + "\n", encoding="utf-8")
        written.add(name)
    print(f"{len(written)} skill templates written")


if __name__ == "__main__":
    main()
