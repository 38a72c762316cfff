#!/usr/bin/env python3
"""Splits a perf profile of the game into its parts: the self time of every sampled function is
charged to the folder that declares its class (engine/ui, game/mine, ...), the C++ runtime and libc
to "runtime", the rest to "other". With the wall time per frame it prints the cost per frame by part.

  profile-parts.py <repo root> <perf report --stdio output> <microseconds per frame>
"""
import collections
import os
import re
import sys


def class_folders(root):
    """Class and struct names declared in the engine's and the game's headers, by folder."""
    found = {}
    decl = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[\w+\]\]\s+)?(\w+)\b[^;]*$")
    for top in ("engine", "game", "app"):
        for path, _, files in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(files):
                if not name.endswith(".h"):
                    continue
                folder = os.path.relpath(path, root)
                with open(os.path.join(path, name), encoding="utf-8", errors="replace") as f:
                    for line in f:
                        m = decl.match(line)
                        if m:
                            found.setdefault(m.group(1), folder)
    return found


def strip_templates(name):
    out, depth = [], 0
    for ch in name:
        if ch == "<":
            depth += 1
        elif ch == ">":
            depth = max(0, depth - 1)
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def part_of(symbol, folders):
    sym = strip_templates(symbol.split("(")[0]).strip()
    if sym.startswith(("std::", "__", "operator new", "operator delete")) or sym.startswith(
            ("malloc", "free", "mem", "str", "_int_", "cfree", "pthread")):
        return "runtime"
    parts = [p for p in sym.split("::") if p]
    # The innermost known class wins: a lambda in Foo::Bar counts for Foo's folder.
    for p in reversed(parts[:-1] or parts):
        p = p.split(" ")[-1]
        if p in folders:
            return folders[p]
    return "other"


def main():
    root, report, per_frame = sys.argv[1], sys.argv[2], float(sys.argv[3])
    folders = class_folders(root)
    share = collections.Counter()
    line = re.compile(r"^\s*([\d.]+)%\s+(\S+)\s+\[[.k]\]\s+(.*)$")
    with open(report, encoding="utf-8", errors="replace") as f:
        for text in f:
            m = line.match(text)
            if not m:
                continue
            pct, dso, sym = float(m.group(1)), m.group(2), m.group(3)
            if dso.startswith(("libc", "libstdc++", "libm", "ld-linux", "libgcc")):
                share["runtime"] += pct
            elif dso.startswith(("libSDL", "libharfbuzz", "libfreetype", "libpng", "libz")):
                share["libraries (SDL, fonts, png)"] += pct
            elif dso.startswith("[kernel"):
                share["kernel"] += pct
            else:
                share[part_of(sym, folders)] += pct
    total = sum(share.values()) or 1.0
    print(f"{'part':32} {'share':>7} {'us/frame':>9}")
    for part, pct in share.most_common():
        print(f"{part:32} {pct / total * 100:6.1f}% {per_frame * pct / total:9.2f}")


if __name__ == "__main__":
    main()
