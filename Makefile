# Two entry points: `make play` builds and starts the game, `make test` builds and runs every test.
# `make fuzz FUZZ_SECONDS=600` runs each fuzz target that long (make test gives each 10 seconds).
# `make bench` prints start-up, frame cost and memory figures in one table.
# `make shots` renders the screenshot tour at each quality level into build/shots, with contact sheets.
.PHONY: play test fuzz bench shots soak deps build build-asan build-fuzz

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600

deps:
	@scripts/install-deps.sh

build: deps
	@cmake --preset default > /dev/null
	@cmake --build --preset default -j $(JOBS)

build-asan: deps
	@cmake --preset asan > /dev/null
	@cmake --build --preset asan -j $(JOBS)

build-fuzz: deps
	@cmake --preset fuzz > /dev/null
	@cmake --build --preset fuzz -j $(JOBS)

play: build
	./build/default/app/fadestreet

# Window tests need a display: without one, the whole run goes under Xvfb.
test: build build-asan build-fuzz
	@scripts/run-tests.sh

bench: deps
	@scripts/bench.sh

shots: deps
	@scripts/shots.sh

fuzz: build-fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --preset fuzz

# Random play for HOURS of game time (fractions too) with SEED: make soak HOURS=2 SEED=7
HOURS ?= 2
SEED ?= 1
soak: build
	./build/default/tests/randomplay/fs_randomplay --seed $(SEED) --seconds $$(awk 'BEGIN { print $(HOURS) * 3600 }')
