#!/usr/bin/env python3
"""Times tarn-fif, grep and ripgrep on the same queries and prints the comparison.

Called by run.sh, which builds tarn-fif and prepares the corpora."""

import argparse
import collections
import json
import os
import re
import shlex
import subprocess
import sys

# name, tarn-fif options, grep options, rg options (the expression is the last word of each)
QUERIES = [
    ("literal, case", ["-c", "struct"], ["-F", "struct"], ["-F", "struct"]),
    ("literal, no case", ["struct"], ["-F", "-i", "struct"], ["-F", "-i", "struct"]),
    ("word", ["-c", "-w", "int"], ["-F", "-w", "int"], ["-F", "-w", "int"]),
    ("word, no case", ["-w", "int"], ["-F", "-i", "-w", "int"], ["-F", "-i", "-w", "int"]),
    ("regex", ["-c", "--regex", "Q[A-Z][a-z]+Model"], ["-E", "Q[A-Z][a-z]+Model"], ["Q[A-Z][a-z]+Model"]),
    ("weak-needle regex", ["-c", "--regex", "[A-Z]+_[A-Z]+_[0-9]+"], ["-E", "[A-Z]+_[A-Z]+_[0-9]+"],
     ["[A-Z]+_[A-Z]+_[0-9]+"]),
    ("wildcard", ["-c", "--wildcard", "get*Value"], ["get.*Value"], ["get.*Value"]),
    ("absent literal", ["-c", "zqxjkvbwyfoo"], ["-F", "zqxjkvbwyfoo"], ["-F", "zqxjkvbwyfoo"]),
    ("every line", ["-c", "--regex", "."], ["-E", "."], ["."]),
]

TARN_LINE = re.compile(r"^(.*) \((\d+)\): ")
GREP_LINE = re.compile(r"^(.*?):(\d+):")


def commands(tarn, corpus, query):
    _, tarn_args, grep_args, rg_args = query
    return collections.OrderedDict([
        ("tarn-fif", [tarn] + tarn_args + [corpus]),
        ("tarn-fif -j1", [tarn, "-j", "1"] + tarn_args + [corpus]),
        ("grep -rnI", ["grep", "-rnI"] + grep_args + [corpus]),
        ("rg -j1", ["rg", "-n", "-uu", "-j1"] + rg_args + [corpus]),
        ("rg", ["rg", "-n", "-uu"] + rg_args + [corpus]),
    ])


def shell(argv, output):
    # Output goes to a file: GNU grep stops at the first match when it writes to /dev/null.
    return " ".join(shlex.quote(a) for a in argv) + " > " + shlex.quote(output)


def median_seconds(command, work, runs):
    report = os.path.join(work, "hyperfine.json")
    subprocess.run(["hyperfine", "--style", "none", "--warmup", "2", "--runs", str(runs), "-i",
                    "--export-json", report, command], check=True, stdout=subprocess.DEVNULL)
    with open(report) as f:
        return json.load(f)["results"][0]["median"]


def peak_kib(argv, work):
    output = os.path.join(work, "peak.out")
    with open(output, "wb") as out:
        result = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=out, stderr=subprocess.PIPE)
    return int(result.stderr.decode().strip().splitlines()[-1])


def hits_per_file(argv, pattern, work):
    output = os.path.join(work, "hits.out")
    with open(output, "wb") as out:
        subprocess.run(argv, stdout=out, stderr=subprocess.DEVNULL)
    files = collections.Counter()
    with open(output, "rb") as f:
        for raw in f:
            match = pattern.match(raw.decode("utf-8", "replace"))
            if match:
                files[match.group(1)] += 1
    return files


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tarn", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--corpus", action="append", required=True)
    options = parser.parse_args()

    tools = ["tarn-fif", "tarn-fif -j1", "grep -rnI", "rg -j1", "rg"]
    timing_rows, count_rows, memory_rows = [], [], []
    for corpus in options.corpus:
        label = "/usr/include" if corpus == "/usr/include" else "4 copies"
        for query in QUERIES:
            argvs = commands(options.tarn, corpus, query)
            medians = {}
            for tool, argv in argvs.items():
                medians[tool] = median_seconds(shell(argv, os.path.join(options.work, "out")), options.work,
                                               options.runs)
                print(f"  {label:12} {query[0]:17} {tool:10} {medians[tool]:.3f} s", file=sys.stderr)
            timing_rows.append((query[0], label, medians))
            memory_rows.append((query[0], label, {tool: peak_kib(argv, options.work) for tool, argv in argvs.items()}))
            ours = hits_per_file(argvs["tarn-fif"], TARN_LINE, options.work)
            theirs = hits_per_file(argvs["rg -j1"], GREP_LINE, options.work)
            differing = sorted(f for f in set(ours) | set(theirs) if ours[f] != theirs[f])
            count_rows.append((query[0], label, sum(ours.values()), sum(theirs.values()), differing, ours, theirs))

    print(f"\n{os.cpu_count()} processors; median wall time in seconds.")
    print("Ratios are tarn-fif's time over the other tool's, measured in the same run:")
    print("below 1.00 tarn-fif is faster.\n")
    print("| Query | Corpus | " + " | ".join(tools)
          + " | tarn-fif / rg | tarn-fif -j1 / rg -j1 | tarn-fif / grep |")
    print("|---|---|" + "---|" * (len(tools) + 3))
    for name, label, medians in timing_rows:
        cells = [f"{medians[t]:.3f}" for t in tools]
        cells += [f"{medians['tarn-fif'] / medians['rg']:.2f}",
                  f"{medians['tarn-fif -j1'] / medians['rg -j1']:.2f}",
                  f"{medians['tarn-fif'] / medians['grep -rnI']:.2f}"]
        print(f"| {name} | {label} | " + " | ".join(cells) + " |")

    print("\n### Matching lines: tarn-fif against rg -n -uu\n")
    print("| Query | Corpus | tarn-fif | rg | files that differ |")
    print("|---|---|---|---|---|")
    for name, label, ours, theirs, differing, _, _ in count_rows:
        print(f"| {name} | {label} | {ours} | {theirs} | {len(differing)} |")
    for name, label, ours, theirs, differing, per_file_ours, per_file_theirs in count_rows:
        for f in differing[:5]:
            print(f"  {name}, {label}: {f}: tarn-fif {per_file_ours[f]}, rg {per_file_theirs[f]}")

    print("\n### Peak memory (maximum resident set), MiB\n")
    print("| Query | Corpus | " + " | ".join(tools) + " |")
    print("|---|---|" + "---|" * len(tools))
    for name, label, peaks in memory_rows:
        print(f"| {name} | {label} | " + " | ".join(f"{peaks[t] / 1024:.1f}" for t in tools) + " |")


if __name__ == "__main__":
    main()
