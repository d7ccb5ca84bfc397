#!/usr/bin/env python3
"""Where a build spends its time.

  build-profile.py steps BUILD_DIR [-n N]
      Reads BUILD_DIR/.ninja_log (the last run of every step) and prints the
      step count, the summed step time, the time per kind of step (compiling
      a library, compiling a test, precompiled headers, code generators,
      linking) and the N longest steps.

  build-profile.py trace DIR [-n N]
      Sums the clang -ftime-trace files (*.json) under DIR: the time spent
      parsing each header (inclusive, over every translation unit that
      includes it) and the time spent instantiating each template (by name,
      without its arguments), and prints the N largest of each.

  build-profile.py units BUILD_DIR REGEX [--runs N] [--source FILE] [--trace DIR]
      Compiles, one at a time and with the compiler cache off, every unit of
      BUILD_DIR/compile_commands.json whose source or output matches REGEX
      (the object goes to a scratch folder, the tree is left as it is), N
      times each, and prints the compiler's user, system and wall seconds
      of every run (`/usr/bin/time`). --source FILE compiles FILE with the
      matched unit's command instead (one source of a unity batch alone);
      --trace DIR adds clang's -ftime-trace and keeps the traces in DIR.
"""

import argparse
import collections
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile


def read_ninja_log(path):
    """The newest record of every output: {output: seconds}."""
    newest = {}
    with open(path, encoding="utf-8") as f:
        header = f.readline()
        if not header.startswith("# ninja log"):
            sys.exit(f"{path}: not a ninja log")
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 5:
                continue
            newest[parts[3]] = (int(parts[0]), int(parts[1]), parts[4])
    # A step with several outputs has one line per output: count it once,
    # under its first output.
    steps, seen = {}, set()
    for output, (start, end, cmdhash) in newest.items():
        key = (start, end, cmdhash)
        if key in seen:
            continue
        seen.add(key)
        steps[output] = (end - start) / 1000.0
    return steps


def kind_of(output):
    if output.endswith(".gch") or output.endswith(".pch") or "cmake_pch" in output:
        return "precompiled header"
    if output.endswith(".o"):
        tests = "/tests/" in output or "/bench/" in output or output.startswith("tests/")
        return "compile (tests)" if tests else "compile (libraries, programs)"
    if "_autogen" in output or "/ui_" in output or "qrc_" in output:
        return "moc, uic, rcc"
    return "link, other"


def cmd_steps(args):
    steps = read_ninja_log(os.path.join(args.build, ".ninja_log"))
    total = sum(steps.values())
    by_kind = collections.Counter()
    count = collections.Counter()
    for out, sec in steps.items():
        k = kind_of(out)
        by_kind[k] += sec
        count[k] += 1
    print(f"steps: {len(steps)}   summed step time: {total:.0f} s")
    for k, sec in by_kind.most_common():
        print(f"  {k:32s} {count[k]:5d} steps {sec:8.0f} s")
    print(f"\nlongest {args.n} steps:")
    for out, sec in sorted(steps.items(), key=lambda kv: -kv[1])[: args.n]:
        print(f"  {sec:7.1f} s  {out}")


def short_name(detail):
    """A template's name without its arguments: foo::bar<...>::baz -> foo::bar<>::baz."""
    out, depth = [], 0
    for ch in detail:
        if ch == "<":
            if depth == 0:
                out.append("<>")
            depth += 1
        elif ch == ">" and depth:
            depth -= 1
        elif depth == 0:
            out.append(ch)
    return "".join(out)


def cmd_trace(args):
    headers = collections.Counter()
    templates = collections.Counter()
    frontend = backend = 0.0
    files = 0
    for root, _, names in os.walk(args.dir):
        for name in names:
            if not name.endswith(".json") or name == "compile_commands.json":
                continue
            try:
                with open(os.path.join(root, name), encoding="utf-8") as f:
                    data = json.load(f)
            except (OSError, ValueError):
                continue
            events = data.get("traceEvents") if isinstance(data, dict) else None
            if not events:
                continue
            files += 1
            for ev in events:
                if ev.get("ph") != "X":
                    continue
                sec = ev.get("dur", 0) / 1e6
                kind = ev.get("name")
                detail = ev.get("args", {}).get("detail", "")
                if kind == "Source":
                    headers[detail] += sec
                elif kind in ("InstantiateClass", "InstantiateFunction"):
                    templates[short_name(detail)] += sec
                elif kind == "Total Frontend":
                    frontend += sec
                elif kind == "Total Backend":
                    backend += sec
    print(f"translation units: {files}   front end: {frontend:.0f} s   back end: {backend:.0f} s")
    print(f"\nheaders, inclusive parse time summed over every unit (top {args.n}):")
    for h, sec in headers.most_common(args.n):
        print(f"  {sec:8.1f} s  {h}")
    print(f"\ntemplates, instantiation time summed (nested counted in each level) (top {args.n}):")
    for t, sec in templates.most_common(args.n):
        print(f"  {sec:8.1f} s  {t[:160]}")


def unit_command(entry, obj, source=None, trace=False):
    """The unit's compile command writing `obj` (and compiling `source`)."""
    argv = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out = []
    it = iter(argv)
    for a in it:
        if a == "-o":
            next(it, None)
            out += ["-o", obj]
        elif a == "-c" and source:
            next(it, None)
            out += ["-c", source]
        elif a in ("-MD", "-MMD"):
            continue
        elif a in ("-MF", "-MT", "-MQ"):
            next(it, None)
        else:
            out.append(a)
    if trace:
        out.insert(1, "-ftime-trace")
    return out


def cmd_units(args):
    with open(os.path.join(args.build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    pattern = re.compile(args.regex)
    chosen = [e for e in entries if pattern.search(e["file"]) or pattern.search(e.get("output", e.get("command", "")))]
    if not chosen:
        sys.exit(f"no unit of {args.build} matches {args.regex}")
    env = dict(os.environ, CCACHE_DISABLE="1")
    with tempfile.TemporaryDirectory() as scratch:
        for i, e in enumerate(chosen):
            obj = os.path.join(os.path.abspath(args.trace) if args.trace else scratch, f"unit{i}.o")
            argv = unit_command(e, obj, os.path.abspath(args.source) if args.source else None, bool(args.trace))
            name = args.source or os.path.relpath(e["file"], args.build)
            for _ in range(args.runs):
                times = os.path.join(scratch, "times")
                r = subprocess.run(["/usr/bin/time", "-o", times, "-f", "%U %S %e"] + argv, cwd=e["directory"],
                                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
                if r.returncode != 0:
                    sys.exit(f"{name}: compile failed\n{r.stderr[-4000:]}")
                with open(times, encoding="utf-8") as t:
                    user, system, wall = (float(x) for x in t.read().split()[-3:])
                print(f"{user:7.1f} user {system:5.1f} sys {wall:7.1f} wall  {name}", flush=True)
            if args.trace:
                os.remove(obj)


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    sub = p.add_subparsers(dest="cmd", required=True)
    s = sub.add_parser("steps")
    s.add_argument("build")
    s.add_argument("-n", type=int, default=30)
    s.set_defaults(func=cmd_steps)
    t = sub.add_parser("trace")
    t.add_argument("dir")
    t.add_argument("-n", type=int, default=30)
    t.set_defaults(func=cmd_trace)
    u = sub.add_parser("units")
    u.add_argument("build")
    u.add_argument("regex")
    u.add_argument("--runs", type=int, default=1)
    u.add_argument("--source")
    u.add_argument("--trace")
    u.set_defaults(func=cmd_units)
    args = p.parse_args()
    args.func(args)


if __name__ == "__main__":
    main()
