# make demo: build everything and run the demo host (under Xvfb when headless);
# DEMO_ARGS="--vertical" passes options on to it.
# make test: build both trees and run every test, native and under Wine, and
# each fuzz target for 10 seconds.
# make fuzz: build the fuzz targets and run each for FUZZ_SECONDS (60).
NATIVE := build/native
WIN := build/win
BENCH := build/bench
FUZZ := build/fuzz
FUZZ_SECONDS ?= 60
# The toolchain counts at the first configure only; passed again, CMake warns
# that it went unused.
CMAKE_WIN = $(if $(wildcard $(WIN)/CMakeCache.txt),,-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-i686.cmake)

.PHONY: all bootstrap native win fuzz-targets fuzz demo test bench clean

all: native win

bootstrap:
	@scripts/bootstrap.sh

native: bootstrap
	cmake -S . -B $(NATIVE) -G Ninja -DCMAKE_BUILD_TYPE=Debug
	cmake --build $(NATIVE)

win: bootstrap
	cmake -S . -B $(WIN) -G Ninja -DCMAKE_BUILD_TYPE=Release $(CMAKE_WIN)
	cmake --build $(WIN)

# The compilers count at the first configure only, like the toolchain file.
fuzz-targets: bootstrap
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVQ_FUZZ=ON
	cmake --build $(FUZZ)

fuzz: fuzz-targets
	scripts/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

test: native win fuzz-targets
	scripts/run-tests.sh $(NATIVE) $(WIN) $(FUZZ)

demo: win
	scripts/demo.sh $(WIN)/bin $(DEMO_ARGS)

bench: bootstrap win
	cmake -S . -B $(BENCH) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVQ_BENCH=ON
	cmake --build $(BENCH)
	for b in $(BENCH)/bench/bench_*; do $$b; done
	status=0; for b in bench_graph_display bench_pane bench_slide bench_history; do \
	    scripts/wine-run.sh $(WIN)/bin/$$b.exe || status=$$?; done; \
	scripts/wine-down.sh; exit $$status

clean:
	-scripts/wine-down.sh
	rm -rf build
