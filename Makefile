# Two commands do everything on a fresh machine: `make run` and `make test`.
BUILD_RELEASE := build/release
BUILD_TEST    := build/test
JOBS          ?= $(shell nproc)
ARGS          ?=
# A window when there is a display to show it on; `make run WINDOW=` runs headless anyway.
WINDOW        ?= $(if $(or $(DISPLAY),$(WAYLAND_DISPLAY)),--window,)

.PHONY: run test build bench deps clean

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

bench: build
	$(BUILD_RELEASE)/bench/benchmarks

clean:
	rm -rf build
