# Two entry points: `make play` builds and starts the game, `make test` builds and runs every test.
# `make fuzz FUZZ_SECONDS=600` runs each fuzz target that long (make test gives each 10 seconds).
# `make bench` prints start-up, frame cost and memory figures in one table.
# `make shots` renders the screenshot tour at each quality level into build/shots, with contact sheets.
# `make web` builds the game as a web page in build/web; `make serve-web` serves it (PORT, 8080).
.PHONY: play test fuzz bench shots soak deps build build-asan build-fuzz web serve-web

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

# The libraries come from Debian's source packages, built once into build/web-deps.
web: deps
	@JOBS=$(JOBS) scripts/web-deps.sh
	@cmake --preset web > /dev/null
	@cmake --build --preset web -j $(JOBS)

# On every address of this machine, so that a phone on the same network can open it.
PORT ?= 8080
serve-web: web
	node scripts/web-server.mjs --host 0.0.0.0 --port $(PORT)

play: build
	./build/default/app/fadestreet

# Window tests need a display: without one, the whole run goes under Xvfb.
test: build build-asan build-fuzz web
	@scripts/run-tests.sh

bench: deps web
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
