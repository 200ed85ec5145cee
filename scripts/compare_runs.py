#!/usr/bin/env python3
"""Compares two records of the scripted runs (JKCAL_TEST_RECORD=DIR ctest): for every set of
inputs, the runs of both must have written the same files, byte for byte, and ended with the
same exit status. Usage: scripts/compare_runs.py [--dump-names] BEFORE AFTER

--dump-names: the screen dump's file counts as the same whether it is called dump-N.png (the
headless host's name before it took the other hosts') or jkcal-screen-NNN.png, in the files'
names and in the events that name it."""
import hashlib
import os
import re
import sys
from collections import defaultdict


# A test's folder, named after the test, the process and a count (tests/support/temp_folder.h).
TEST_FOLDER = re.compile(rb"/[^\"]*/jkcal-[^/\"]*-[0-9]+-[0-9]+")


# The headless screen dump's names, old and new, and what both come to with --dump-names.
DUMP_NAME = re.compile(rb"(?:dump-|jkcal-screen-0*)([0-9]+)\.png")
dump_names = "--dump-names" in sys.argv[1:]


def same_dumps(data):
    return DUMP_NAME.sub(rb"<dump \1>", data) if dump_names else data


def outcome(folder):
    files = []
    for root, _, names in os.walk(folder):
        for name in names:
            path = os.path.join(root, name)
            shown = os.path.relpath(path, folder)
            if shown == "script.keys":
                continue
            if shown == os.path.join("out", "exit-status"):  # where older records kept it
                shown = "exit-status"
            with open(path, "rb") as f:
                data = f.read()
            if name == "events.jsonl":  # the messages name the run's own folders
                data = same_dumps(TEST_FOLDER.sub(b"<folder>", data))
            shown = same_dumps(shown.encode()).decode()
            files.append((shown, data))
    digest = hashlib.sha256()
    for shown, data in sorted(files):
        digest.update(shown.encode() + b"\0" + data + b"\0")
    return digest.hexdigest()


def load(root):
    runs = defaultdict(list)
    for name in os.listdir(root):
        runs[name.rsplit("-", 1)[0]].append(outcome(os.path.join(root, name)))
    return {key: sorted(found) for key, found in runs.items()}


folders = [arg for arg in sys.argv[1:] if arg != "--dump-names"]
if len(folders) != 2:
    sys.exit(__doc__)
before, after = load(folders[0]), load(folders[1])
# The distinct outcomes of each input: a second test that runs the same script is no change.
same = [k for k in before if set(after.get(k, [])) == set(before[k])]
print(f"{sum(map(len, before.values()))} runs before, {sum(map(len, after.values()))} after; "
      f"{len(same)} of {len(before)} inputs gave the same files")
for key in sorted(before):
    if key not in after:
        print("only before:", key)
    elif set(after[key]) != set(before[key]):
        print("different:", key)
for key in sorted(set(after) - set(before)):
    print("only after:", key)
sys.exit(0 if len(same) == len(before) else 1)
