# Two commands do everything on a fresh machine: `make run` and `make test`.
BUILD_RELEASE := build/release
BUILD_TEST    := build/test
BUILD_FUZZ    := build/fuzz
# Seconds each fuzz target runs under `make fuzz`; `make test` gives each a few.
FUZZ_SECONDS  ?= 60
FUZZ_TARGETS  := $(notdir $(wildcard fuzz/corpus/*))
JOBS          ?= $(shell nproc)
# Debug info as line tables only (reports keep file:line) in the test and fuzz builds, and
# the test sources in unity batches: together about half the test build's compile time. A
# plain configure keeps one object per test file and full -g.
TEST_CONFIG   := -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DGAME_WERROR=ON \
                 -DGAME_UNITY_BUILD=ON -DGAME_DEBUG_LINES=ON
ARGS          ?=
# A window when there is a display to show it on; `make run WINDOW=` runs headless anyway.
WINDOW        ?= $(if $(or $(DISPLAY),$(WAYLAND_DISPLAY)),--window,)

# Debian's interpreter: it is the one install-art-deps.sh gives PIL.
PYTHON        := /usr/bin/python3

.PHONY: run test build bench deps art clean fuzz fuzz-build screenshots unity-groups

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

run: build
	@$(if $(WINDOW),,echo "make run: headless, so nothing is shown; Ctrl-C stops it. For a picture: make run ARGS=\"--seconds 10 --screenshot out.png\"")
	$(BUILD_RELEASE)/game $(WINDOW) $(ARGS)

# The fuzz targets first, each over its seeds for a few seconds, so the suite's summary closes the run.
test: deps fuzz-build
	cd $(BUILD_FUZZ) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(BUILD_TEST) -G Ninja $(TEST_CONFIG)
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# A separate clang build: libFuzzer needs it. The libraries get the fuzzer's coverage, the targets its main.
fuzz-build: deps
	cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug -DGAME_FUZZ=ON -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF -DGAME_WERROR=ON -DGAME_DEBUG_LINES=ON -DGAME_UNITY_BUILD=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets

# Each target for FUZZ_SECONDS over its committed seeds; what it finds stays in build/fuzz/fuzz-work/<target>/.
fuzz: fuzz-build
	@set -e; for t in $(FUZZ_TARGETS); do \
	  echo "fuzz_$$t: $(FUZZ_SECONDS) s"; \
	  mkdir -p $(BUILD_FUZZ)/fuzz-work/$$t/corpus; \
	  $(BUILD_FUZZ)/fuzz/fuzz_$$t -max_total_time=$(FUZZ_SECONDS) -timeout=20 -print_final_stats=1 \
	    -artifact_prefix=$(BUILD_FUZZ)/fuzz-work/$$t/ $(BUILD_FUZZ)/fuzz-work/$$t/corpus fuzz/corpus/$$t; \
	done

# Reruns every generator whose output is committed: the frame lists, their pictures, the tile maps, the sounds and the set option table.
art:
	@bash scripts/install-art-deps.sh
	$(PYTHON) tools/setoptions/gen_set_option_table.py
	$(PYTHON) tools/make_assets.py
	$(PYTHON) tools/make_art.py
	$(PYTHON) tools/make_maps.py
	$(PYTHON) tools/make_sound.py

# One PNG per screen a script reaches into $(SHOTS), from the check that reads every screen
# (its figures beside them), and the README's contact sheet made of them.
SHOTS         := build/screenshots
screenshots: deps
	@bash scripts/install-art-deps.sh
	cmake -S . -B $(BUILD_TEST) -G Ninja $(TEST_CONFIG)
	cmake --build $(BUILD_TEST) -j $(JOBS) --target unit_tests
	rm -rf $(SHOTS) && mkdir -p $(SHOTS)
	GAME_SCREENSHOT_FOLDER=$(abspath $(SHOTS)) $(BUILD_TEST)/tests/unit_tests --gtest_filter='Scripts/EveryScreen.*' \
	  > $(SHOTS)/figures.txt || echo "make screenshots: the check found faults; see $(SHOTS)/figures.txt"
	$(PYTHON) tools/contact_sheet.py $(SHOTS) docs/contact-sheet.png

bench: build
	$(BUILD_RELEASE)/bench/benchmarks

clean:
	rm -rf build

# Rewrites the game libraries' unity batches from a plain build (one object per source),
# after sources were added or their file-local helpers renamed.
unity-groups: deps
	cmake -S . -B build/plain -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF
	cmake --build build/plain -j $(JOBS)
	$(PYTHON) tools/unity_groups.py build/plain 10 > cmake/UnityGroups.cmake
