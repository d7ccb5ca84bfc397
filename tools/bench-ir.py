#!/usr/bin/env python3
"""Instructions and heap allocations per sentence, per frame and per byte of
the receive paths, counted by callgrind: the same figures on any machine,
however loaded, where the timings of `make bench` move from run to run.

Each receive-path benchmark below runs twice under callgrind, for PASSES_LOW
and PASSES_HIGH passes over its stream (BENCH_ITERATIONS, see
bench/support/bench_passes.h), counting only inside the benchmark's function.
The difference of the two runs is what the extra passes cost, without what a
run does once (building the stream, the first pass's warm-up). Allocations
are the calls of malloc, calloc, realloc and the aligned forms in that
difference.

usage: tools/bench-ir.py [--build DIR] [--only TEXT]
  --build DIR  the tree with the benchmark programs in DIR/bin (build, the
               tree `make test` builds)
  --only TEXT  only the rows whose name holds TEXT
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile

PASSES_LOW = 1
PASSES_HIGH = 3

# name, program, benchmark (exact), what one item is, its per-pass counter
CASES = [
    ("NMEA pipeline", "bench_sentences", "BM_FullPipeline/0", "sentence", "sentences_per_pass"),
    ("misket driver", "bench_driver_misket", "BM_DecodeStream20Hz", "frame", "frames_per_pass"),
    ("misket driver, read-back armed", "bench_driver_misket", "BM_DecodeStream20HzReadbackArmed", "frame",
     "frames_per_pass"),
    ("dalrek driver", "bench_driver_dalrek", "BM_DecodeStream20Hz", "frame", "frames_per_pass"),
    ("Hemisphere driver", "bench_driver_hemisphere", "BM_DriverCoreDecode/512", "frame", "frames_per_pass"),
    ("Hemisphere driver, read-back armed", "bench_driver_hemisphere", "BM_DriverCoreDecodeReadbackArmed/512", "frame",
     "frames_per_pass"),
    ("Hemisphere formats", "bench_driver_hemisphere", "BM_FormatsDecode/512", "frame", "frames_per_pass"),
    ("frame scanner", "bench_protocol", "BM_RealisticStream/4096", "frame", "frames_per_pass"),
]

ALLOCATORS = {"malloc", "calloc", "realloc", "aligned_alloc", "posix_memalign", "memalign"}


class Failure(Exception):
    pass


def callgrind_counts(path):
    """Instructions counted and allocator calls made in a callgrind output
    written with --compress-strings=no."""
    instructions = None
    allocations = 0
    callee = None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            if line.startswith("cfn="):
                callee = line[4:].strip()
            elif line.startswith("calls=") and callee is not None:
                # the name may carry its object, "malloc'2" for recursion
                name = re.sub(r"'\d+$", "", callee.split()[-1])
                if name in ALLOCATORS:
                    allocations += int(line[6:].split()[0])
                callee = None
            elif line.startswith("summary:") or line.startswith("totals:"):
                instructions = int(line.split(":", 1)[1].split()[0])
    if instructions is None:
        raise Failure(f"{path}: no instruction total")
    return instructions, allocations


def run_once(program, bench, passes, work):
    """One run of one benchmark under callgrind: (instructions, allocations,
    the benchmark's counters)."""
    out = os.path.join(work, f"{os.path.basename(program)}.{passes}.out")
    report = os.path.join(work, f"{os.path.basename(program)}.{passes}.json")
    function = bench.split("/")[0]
    command = [
        "valgrind", "--tool=callgrind", "--compress-strings=no", "--compress-pos=no",
        f"--callgrind-out-file={out}", f"--toggle-collect=*{function}(*",
        program, f"--benchmark_filter=^{re.escape(bench)}(/iterations:[0-9]+)?$",
        f"--benchmark_out={report}", "--benchmark_out_format=json",
    ]
    env = dict(os.environ, BENCH_ITERATIONS=str(passes))
    done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=1800)
    if done.returncode != 0:
        raise Failure(f"{' '.join(command)} ended with {done.returncode}:\n{done.stderr[-2000:]}")
    with open(report, encoding="utf-8") as f:
        runs = [b for b in json.load(f)["benchmarks"] if b.get("run_type", "iteration") == "iteration"]
    if len(runs) != 1:
        raise Failure(f"{program}: {len(runs)} runs of {bench}, one expected")
    if runs[0].get("error_occurred"):
        raise Failure(f"{program} {bench}: {runs[0].get('error_message')}")
    if runs[0]["iterations"] != passes:
        raise Failure(f"{program} {bench}: {runs[0]['iterations']} passes, {passes} asked")
    instructions, allocations = callgrind_counts(out)
    return instructions, allocations, runs[0]


def measure(build, case, work):
    name, program, bench, item, per_pass = case
    path = os.path.join(build, "bin", program)
    if not os.access(path, os.X_OK):
        raise Failure(f"{path} is not built")
    low = run_once(path, bench, PASSES_LOW, work)
    high = run_once(path, bench, PASSES_HIGH, work)
    passes = PASSES_HIGH - PASSES_LOW
    items = high[2].get(per_pass)
    size = high[2].get("bytes_per_pass")
    if not items or not size:
        raise Failure(f"{program} {bench}: no {per_pass} or bytes_per_pass counter")
    instructions = (high[0] - low[0]) / passes
    allocations = (high[1] - low[1]) / passes
    # The count is switched on and off on entering a function named like the
    # benchmark; a lambda inside it carries that name too and would switch
    # the count off for its own run.
    if instructions <= 0:
        raise Failure(f"{program} {bench}: no instructions counted between {PASSES_LOW} and "
                      f"{PASSES_HIGH} passes (is the measured loop in a lambda of {bench.split('/')[0]}?)")
    return {
        "name": name, "item": item, "items": items, "bytes": size,
        "instructions": instructions / items, "allocations": allocations / items,
        "per_byte": instructions / size,
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    cases = [c for c in CASES if args.only in c[0]]
    if not cases:
        sys.exit(f"bench-ir: no row named with {args.only!r}")
    rows = []
    failed = False
    with tempfile.TemporaryDirectory(prefix="bench-ir-") as work:
        for case in cases:
            try:
                rows.append(measure(args.build, case, work))
            except (Failure, subprocess.TimeoutExpired, OSError, ValueError, KeyError) as e:
                print(f"bench-ir: {case[0]}: {e}", file=sys.stderr)
                failed = True
    header = f"{'receive path':<20} {'per':<9} {'instructions':>12} {'allocations':>11} {'instr/byte':>10} {'items/pass':>10} {'bytes/pass':>10}"
    print(header)
    for r in rows:
        print(f"{r['name']:<20} {r['item']:<9} {r['instructions']:>12,.0f} {r['allocations']:>11.3f} "
              f"{r['per_byte']:>10.1f} {r['items']:>10,.0f} {r['bytes']:>10,.0f}")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
