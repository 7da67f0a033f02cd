# Two commands do everything on a fresh machine: `make run` and `make test`.
BUILD_RELEASE := build/release
BUILD_TEST    := build/test
JOBS          ?= $(shell nproc)
ARGS          ?=
# A window when there is a display to show it on; `make run WINDOW=` runs headless anyway.
WINDOW        ?= $(if $(or $(DISPLAY),$(WAYLAND_DISPLAY)),--window,)

# Debian's interpreter: it is the one install-art-deps.sh gives PIL.
PYTHON        := /usr/bin/python3

.PHONY: run test build bench deps art clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD_RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_BUILD_TESTS=OFF
	cmake --build $(BUILD_RELEASE) -j $(JOBS)

run: build
	@$(if $(WINDOW),,echo "make run: headless, so nothing is shown; Ctrl-C stops it. For a picture: make run ARGS=\"--seconds 10 --screenshot out.png\"")
	$(BUILD_RELEASE)/game $(WINDOW) $(ARGS)

test: deps
	cmake -S . -B $(BUILD_TEST) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_BENCH=OFF -DGAME_WERROR=ON
	cmake --build $(BUILD_TEST) -j $(JOBS)
	cd $(BUILD_TEST) && ctest --output-on-failure -j $(JOBS)

# Reruns every generator whose output is committed: the frame lists, their pictures and the set option table.
art:
	@bash scripts/install-art-deps.sh
	$(PYTHON) tools/setoptions/gen_set_option_table.py
	$(PYTHON) tools/make_assets.py
	$(PYTHON) tools/make_art.py

bench: build
	$(BUILD_RELEASE)/bench/benchmarks

clean:
	rm -rf build
