#!/bin/sh
# usage: makefile_jobs_test.sh SOURCE_DIR
# Reads what `make bench` and `make build` would run (make -n runs nothing).
set -u
src=$1
fail=0
check() { # $1: what, $2: make arguments, $3: the jobs the build must get
    out=$(cd "$src" && timeout 30 make -n $2 BUILD=build-jobs-check BENCH_BUILD=build-jobs-check 2>&1)
    if ! printf '%s\n' "$out" | grep -q -- "--build build-jobs-check -j $3\$"; then
        echo "FAIL: $1: make $2 does not build with -j $3:"; printf '%s\n' "$out" | grep -- "--build" || printf '%s\n' "$out"
        fail=1
    else
        echo "ok: $1"
    fi
}
cores=$(nproc)
check "make -j3 bench" "-j3 bench" 3
check "make -j 2 bench" "-j 2 bench" 2
check "JOBS=2 wins over -j3" "-j3 bench JOBS=2" 2
check "no -j: every core" "bench" "$cores"
check "make -j3 build" "-j3 build" 3
exit $fail
