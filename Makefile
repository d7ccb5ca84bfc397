# Two commands do all the set-up on a fresh Debian 12 machine (as root):
#   make run   installs what is missing, builds and starts the application
#              (and builds build/bin/receiver_emulator to try it with)
#   make test  installs what is missing, builds and runs every test
# `make bench` builds and runs the benchmarks; `make bench-ir` counts the
# receive paths' instructions and allocations per sentence, frame and byte
# under callgrind (tools/bench-ir.py); `make fuzz` runs every fuzz target for
# FUZZ_LONG_SECONDS seconds (300 by default).

BUILD      ?= build
# The sanitizer tests and the fuzz targets (one clang tree, see build-asan).
SAN_BUILD  ?= build-san
BENCH_BUILD ?= build-bench
# Seconds each fuzz target runs: briefly in `make test`, longer in `make fuzz`.
FUZZ_SECONDS ?= 5
FUZZ_LONG_SECONDS ?= 300
# Build jobs: make's own -jN when given (`make -j3 bench` builds on three
# cores), else JOBS=N, else every core.
MAKE_JOBS   = $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS)))
JOBS       ?= $(or $(MAKE_JOBS),$(shell nproc))
# Tests run four to a core: most of their time is spent waiting on the
# server's, the emulators' and the pages' timers, not computing.
TEST_JOBS  ?= $(shell echo $$(( $$(nproc) * 4 )))
CMAKE_GEN  := -G Ninja

# Let ccache hit across clones in other folders (CI builds a fresh clone).
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: all deps build build-asan build-fuzz run test test-main test-asan test-fuzz fuzz bench bench-ir clean

all: build

deps:
	@sh tools/install-deps.sh

# The benchmarks are built with the tests, and ctest runs each once.
$(BUILD)/build.ninja: CMakeLists.txt | deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WITH_BENCH=ON

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

# One clang tree for the sanitizer tests and the fuzz targets: the libraries
# are compiled once, with ASan/UBSan and libFuzzer's coverage, for both.
$(SAN_BUILD)/build.ninja: CMakeLists.txt | deps
	CC=clang CXX=clang++ cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DSUITE_SANITIZE=ON -DSUITE_FUZZ=ON -DSUITE_WITH_QT=OFF

# only the tests that run under the sanitizers and what they start
build-asan: deps $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS) --target suite-tests

build-fuzz: deps $(SAN_BUILD)/build.ninja
	cmake --build $(SAN_BUILD) -j $(JOBS) --target suite-fuzz-targets

# only the programs and plug-ins that run (and the receiver emulator), not the tests
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target runtime
	@sh tools/run.sh $(BUILD)

test: test-main test-asan test-fuzz

test-main: build
	cd $(BUILD) && ctest --output-on-failure -j $(TEST_JOBS)

test-asan: build-asan
	cd $(SAN_BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -LE fuzz --output-on-failure -j $(TEST_JOBS)

test-fuzz: build-fuzz
	cd $(SAN_BUILD) && FUZZ_SECONDS=$(FUZZ_SECONDS) ASAN_OPTIONS=detect_leaks=1 ctest -L fuzz --output-on-failure -j $(JOBS)

fuzz:
	$(MAKE) test-fuzz FUZZ_SECONDS=$(FUZZ_LONG_SECONDS)

bench: deps
	cmake -S . -B $(BENCH_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DSUITE_WITH_BENCH=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bin/bench_*; do [ -x "$$b" ] && "$$b" || exit 1; done

# The receive-path benchmarks counted rather than timed, in the tree `make
# test` builds (instruction counts need no Release tree of their own).
BENCH_IR_PROGRAMS := bench_sentences bench_driver_misket bench_driver_dalrek bench_driver_hemisphere bench_protocol

bench-ir: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WITH_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target $(BENCH_IR_PROGRAMS)
	python3 tools/bench-ir.py --build $(BUILD)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(BENCH_BUILD) build-asan build-fuzz
