# The two commands of the README, and the steps they are made of.
#   make run   installs what the Linux game is missing, builds and starts it
#   make test  installs, builds and runs every test (unit, sanitizer, end-to-end, Windows under wine)
#   make windows  installs MinGW-w64 and wine as well, and cross-builds build-windows/tamsel.exe

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-bench
WINDOWS_DIR ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps deps-windows build run test unit-test sanitize-test e2e-test windows windows-test bench compare-pictures clean

all: build

# What the Linux game and its tests need; deps-windows adds the Windows toolchain, wine and
# the cross-built libraries, which only the Windows targets use.
deps:
	@bash scripts/install-deps.sh linux

deps-windows:
	@bash scripts/install-deps.sh windows

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tamsel

$(SANITIZE_DIR)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON -DTAMSEL_UNIT_TESTS_ONLY=ON

unit-test: build
	bash tests/support/with-sound-server.sh ctest --test-dir $(BUILD_DIR) -L unit --output-on-failure -j $(JOBS)

# With a sound server of its own, as the other runs, so that the audio tests run here too.
sanitize-test: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		bash tests/support/with-sound-server.sh ctest --test-dir $(SANITIZE_DIR) -L unit --output-on-failure -j $(JOBS)

e2e-test: build
	ctest --test-dir $(BUILD_DIR) -L e2e --output-on-failure

# The Windows executable, cross-built with MinGW-w64 from the same sources.
$(WINDOWS_DIR)/build.ninja: | deps-windows
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake

windows: deps-windows $(WINDOWS_DIR)/build.ninja
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# Its unit tests and the real tamsel.exe under wine; the second are Linux programs of build/.
windows-test: windows build
	ctest --test-dir $(WINDOWS_DIR) -L unit --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -L wine --output-on-failure

test: unit-test sanitize-test e2e-test windows-test

$(BENCH_DIR)/build.ninja: | deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BENCHMARKS=ON -DBUILD_TESTING=OFF

# The frame cost beside another revision's, interleaved in one run: make bench BASE=<revision>
bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j $(JOBS)
	JOBS=$(JOBS) bash bench/run-benchmarks.sh $(BENCH_DIR) $(BASE)

# Every picture against the same pictures drawn by another revision (default:
# the merge base with main): make compare-pictures BASE=<revision>
compare-pictures: deps
	JOBS=$(JOBS) bash tools/compare-pictures.sh $(BASE)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(WINDOWS_DIR)
