#!/usr/bin/env python3
"""Every test case a build's ctest runs, one per line, sorted.

  list-test-cases.py BUILD_DIR > cases.txt

For each ctest test: a GoogleTest program lists its cases
(--gtest_list_tests, as Suite.Case), a Qt Test program its functions
(-functions, as Class::function); any other test is listed by its ctest name.
Two builds list the same cases when their outputs are equal, whatever
programs the cases live in.
"""

import json
import os
import subprocess
import sys


def run(cmd, env):
    try:
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=60, env=env)
    except (OSError, subprocess.TimeoutExpired):
        return None
    return out.stdout if out.returncode == 0 else None


def gtest_cases(cmd, env):
    text = run(cmd + ["--gtest_list_tests"], env)
    if text is None or "\n" not in text:
        return None
    cases, suite = [], None
    for line in text.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        elif suite:
            cases.append(suite + line.split("#")[0].strip())
    return cases or None


def qtest_cases(cmd, env):
    text = run(cmd + ["-functions"], env)
    if text is None:
        return None
    name = os.path.basename(cmd[0])
    return [f"{name}::{line.strip().rstrip('()')}" for line in text.splitlines() if line.strip().endswith("()")]


def main():
    build = sys.argv[1]
    info = json.loads(subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"],
                                     capture_output=True, text=True, check=True).stdout)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    lines = []
    for test in info.get("tests", []):
        cmd = test.get("command") or []
        cases = None
        if cmd and os.access(cmd[0], os.X_OK) and not cmd[0].endswith("sh"):
            cases = gtest_cases(cmd, env) or qtest_cases(cmd, env)
        if cases:
            lines.extend(cases)
        else:
            lines.append("ctest:" + test["name"])
    for line in sorted(lines):
        print(line)


if __name__ == "__main__":
    main()
