#!/usr/bin/env python3
"""Times tarn-fif against ripgrep in paired runs and prints the ratios.

Called by run.sh, which builds tarn-fif and prepares the corpora. Each measurement runs
tarn-fif and rg one right after the other (in alternating order), so that both see the
same load; the tables give the minimum, median and maximum of the ratios of the pairs."""

import argparse
import collections
import os
import re
import statistics
import subprocess
import sys
import time

# name, tarn-fif options, rg options (tarn-fif ignores case unless -c; rg matches it unless -i)
QUERIES = [
    ("literal struct", ["-c", "struct"], ["-F", "struct"]),
    ("QAbstractItemModel", ["-c", "QAbstractItemModel"], ["-F", "QAbstractItemModel"]),
    ("case-insensitive template", ["template"], ["-F", "-i", "template"]),
    ("regex [A-Z]+_[A-Z]+_H", ["-c", "--regex", "[A-Z]+_[A-Z]+_H"], ["[A-Z]+_[A-Z]+_H"]),
    ("word int", ["-c", "-w", "int"], ["-F", "-w", "int"]),
    ("every line .", ["-c", "--regex", "."], ["."]),
    ("absent literal", ["-c", "zqxjkvbwyfoo"], ["-F", "zqxjkvbwyfoo"]),
]
# Queries whose first hit is timed: one that comes late in the walk, one at once.
FIRST_HIT_QUERIES = ["QAbstractItemModel", "literal struct"]
# Queries whose peak memory is measured: the most hits and none.
MEMORY_QUERIES = ["every line .", "absent literal"]

TARN_LINE = re.compile(rb"^(.*) \((\d+)\): ")
RG_LINE = re.compile(rb"^(.*?):(\d+):")


def commands(tools, corpus, query, single):
    _, tarn_args, rg_args = query
    threads = ["-j", "1"] if single else []
    argvs = collections.OrderedDict()
    for name, path in tools.items():
        argvs[name] = [path] + threads + tarn_args + [corpus]
    argvs["rg"] = ["rg", "-n", "-uu"] + (["-j1"] if single else []) + rg_args + [corpus]
    return argvs


def wall_seconds(argv, output):
    # Output goes to a file, as a person's redirection would send it.
    with open(output, "wb") as out:
        start = time.perf_counter()
        subprocess.run(argv, stdout=out, stderr=subprocess.DEVNULL)
        return time.perf_counter() - start


def first_output_seconds(argv):
    start = time.perf_counter()
    process = subprocess.Popen(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    first = os.read(process.stdout.fileno(), 1)
    elapsed = time.perf_counter() - start
    process.kill()
    process.communicate()
    return elapsed if first else float("nan")


def peak_kib(argv, work):
    with open(os.path.join(work, "peak.out"), "wb") as out:
        result = subprocess.run(["/usr/bin/time", "-f", "%M"] + argv, stdout=out,
                                stderr=subprocess.PIPE)
    return int(result.stderr.decode().strip().splitlines()[-1])


def hits_per_file(path, pattern):
    files = collections.Counter()
    with open(path, "rb") as f:
        for raw in f:
            match = pattern.match(raw)
            if match:
                files[match.group(1)] += 1
    return files


def paired(argvs, runs, measure):
    """Runs every command once per round, in an order that alternates; returns the lists."""
    names = list(argvs)
    results = {name: [] for name in names}
    for i in range(runs):
        order = names if i % 2 == 0 else list(reversed(names))
        for name in order:
            results[name].append(measure(name, argvs[name]))
    return results


def spread(values):
    return min(values), statistics.median(values), max(values)


def cell(values):
    low, middle, high = spread(values)
    return f"{middle:.2f} ({low:.2f}–{high:.2f})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tarn", required=True)
    parser.add_argument("--before", help="an earlier tarn-fif, timed beside the current one")
    parser.add_argument("--work", required=True)
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--corpus", action="append", required=True)
    options = parser.parse_args()

    tools = collections.OrderedDict([("tarn-fif", options.tarn)])
    if options.before:
        tools["tarn-fif before"] = options.before
    ours = list(tools)

    time_rows, count_rows, first_rows, memory_rows = [], [], [], []
    for corpus in options.corpus:
        label = "/usr/include" if corpus == "/usr/include" else "4 copies"
        for query in QUERIES:
            row = {}
            for single in (False, True):
                argvs = commands(tools, corpus, query, single)
                for argv in argvs.values():  # warm the page cache and the binaries
                    wall_seconds(argv, os.path.join(options.work, "warm.out"))
                outputs = {name: os.path.join(options.work, f"out-{i}") for i, name in enumerate(argvs)}
                times = paired(argvs, options.runs, lambda name, argv: wall_seconds(argv, outputs[name]))
                row[single] = {name: [t / r for t, r in zip(times[name], times["rg"])] for name in ours}
                row[single]["medians"] = {name: statistics.median(times[name]) for name in argvs}
                print(f"  {label:12} {query[0]:26} {'-j1' if single else 'default':7} "
                      + "  ".join(f"{n} {row[single]['medians'][n]:.3f} s" for n in argvs),
                      file=sys.stderr)
                if not single:
                    tarn_hits = hits_per_file(outputs["tarn-fif"], TARN_LINE)
                    rg_hits = hits_per_file(outputs["rg"], RG_LINE)
                    differing = sorted(f for f in set(tarn_hits) | set(rg_hits)
                                       if tarn_hits[f] != rg_hits[f])
                    count_rows.append((query[0], label, sum(tarn_hits.values()),
                                       sum(rg_hits.values()), differing))
            time_rows.append((query[0], label, row))
            if label != "/usr/include":
                if query[0] in FIRST_HIT_QUERIES:
                    argvs = commands(tools, corpus, query, False)
                    firsts = paired(argvs, options.runs, lambda name, argv: first_output_seconds(argv))
                    first_rows.append((query[0], label, firsts))
                if query[0] in MEMORY_QUERIES:
                    argvs = commands(tools, corpus, query, False)
                    memory_rows.append((query[0], label,
                                        {name: peak_kib(argv, options.work) for name, argv in argvs.items()}))

    print(f"\n{os.cpu_count()} processors, load average before the last query "
          f"{os.getloadavg()[0]:.1f}. Each cell: the median ratio of {options.runs} paired runs "
          "(minimum–maximum); below 1.00 tarn-fif is faster. Wall time, output to a file.\n")
    header = "| Query | Corpus |"
    for name in ours:
        header += f" {name} / rg | {name} -j1 / rg -j1 |"
    print(header + " tarn-fif, rg (s) | tarn-fif -j1, rg -j1 (s) |")
    print("|---|---|" + "---|---|" * len(ours) + "---|---|")
    for name, label, row in time_rows:
        cells = []
        for tool in ours:
            cells += [cell(row[False][tool]), cell(row[True][tool])]
        for single in (False, True):
            medians = row[single]["medians"]
            cells.append(f"{medians['tarn-fif']:.3f}, {medians['rg']:.3f}")
        print(f"| {name} | {label} | " + " | ".join(cells) + " |")

    print("\n### Time to the first line of output (default threads, into a pipe)\n")
    print("| Query | Corpus | " + " | ".join(f"{n} / rg" for n in ours) + " | tarn-fif, rg (ms) |")
    print("|---|---|" + "---|" * (len(ours) + 1))
    for name, label, firsts in first_rows:
        cells = [cell([t / r for t, r in zip(firsts[tool], firsts["rg"])]) for tool in ours]
        cells.append(f"{statistics.median(firsts['tarn-fif']) * 1000:.1f}, "
                     f"{statistics.median(firsts['rg']) * 1000:.1f}")
        print(f"| {name} | {label} | " + " | ".join(cells) + " |")

    print("\n### Matching lines: tarn-fif against rg -n -uu\n")
    print("| Query | Corpus | tarn-fif | rg | files that differ |")
    print("|---|---|---|---|---|")
    for name, label, tarn_total, rg_total, differing in count_rows:
        print(f"| {name} | {label} | {tarn_total} | {rg_total} | {len(differing)} |")
        for f in differing[:5]:
            print(f"  differs: {f.decode(errors='replace')}")

    print("\n### Peak memory (maximum resident set), MiB, default threads\n")
    print("| Query | Corpus | " + " | ".join(tools) + " | rg | tarn-fif / rg |")
    print("|---|---|" + "---|" * (len(tools) + 2))
    for name, label, peaks in memory_rows:
        print(f"| {name} | {label} | " + " | ".join(f"{peaks[t] / 1024:.1f}" for t in tools)
              + f" | {peaks['rg'] / 1024:.1f} | {peaks['tarn-fif'] / peaks['rg']:.2f} |")


if __name__ == "__main__":
    main()
