# The two commands of the README, and the steps they are made of.
#   make run   installs what the Linux game is missing, builds the game alone and starts it
#   make test  installs, builds and runs every test (unit, sanitizer, end-to-end, Windows under wine)
#   make windows  installs MinGW-w64 and wine as well, and cross-builds build-windows/tamsel.exe

BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
BENCH_DIR ?= build-bench
WINDOWS_DIR ?= build-windows
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps deps-test deps-windows build build-tests run test unit-test sanitize-test e2e-test windows windows-test bench compare-pictures clean

all: build

# What building and running the Linux game needs; deps-test adds what the tests need (a virtual
# X server, input events, GoogleTest, Google Benchmark, a sound server); deps-windows adds the
# Windows toolchain, wine and the cross-built libraries, which only the Windows targets use.
deps:
	@bash scripts/install-deps.sh linux

deps-test:
	@bash scripts/install-deps.sh test

deps-windows:
	@bash scripts/install-deps.sh windows

CONFIGURE_BUILD = cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# One build folder for the game and its tests. The game alone configures it without the tests,
# so that it needs no GoogleTest; the tests switch them on once, and the game then leaves them on
# and builds only its own target, so that neither side ever configures the folder back.
build: deps
	@[ -f $(BUILD_DIR)/build.ninja ] || $(CONFIGURE_BUILD) -DBUILD_TESTING=OFF
	cmake --build $(BUILD_DIR) -j $(JOBS) --target tamsel

build-tests: deps-test
	@grep -qs '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt && [ -f $(BUILD_DIR)/build.ninja ] \
		|| $(CONFIGURE_BUILD) -DBUILD_TESTING=ON
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	./$(BUILD_DIR)/tamsel

$(SANITIZE_DIR)/build.ninja: | deps-test
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAMSEL_SANITIZE=ON -DTAMSEL_UNIT_TESTS_ONLY=ON

unit-test: build-tests
	bash tests/support/with-sound-server.sh ctest --test-dir $(BUILD_DIR) -L unit --output-on-failure -j $(JOBS)

# With a sound server of its own, as the other runs, so that the audio tests run here too.
sanitize-test: deps-test $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		bash tests/support/with-sound-server.sh ctest --test-dir $(SANITIZE_DIR) -L unit --output-on-failure -j $(JOBS)

e2e-test: build-tests
	ctest --test-dir $(BUILD_DIR) -L e2e --output-on-failure

# The Windows executable, cross-built with MinGW-w64 from the same sources.
$(WINDOWS_DIR)/build.ninja: | deps-windows
	cmake -S . -B $(WINDOWS_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake

windows: deps-windows $(WINDOWS_DIR)/build.ninja
	cmake --build $(WINDOWS_DIR) -j $(JOBS)

# Its unit tests and the real tamsel.exe under wine; the second are Linux programs of build/.
windows-test: windows build-tests
	ctest --test-dir $(WINDOWS_DIR) -L unit --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) -L wine --output-on-failure

test: unit-test sanitize-test e2e-test windows-test

$(BENCH_DIR)/build.ninja: | deps-test
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAMSEL_BENCHMARKS=ON -DBUILD_TESTING=OFF

# The frame cost beside another revision's, interleaved in one run: make bench BASE=<revision>
bench: deps-test $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j $(JOBS)
	JOBS=$(JOBS) bash bench/run-benchmarks.sh $(BENCH_DIR) $(BASE)

# Every picture against the same pictures drawn by another revision (default:
# the merge base with main): make compare-pictures BASE=<revision>
compare-pictures: deps-test
	JOBS=$(JOBS) bash tools/compare-pictures.sh $(BASE)

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(BENCH_DIR) $(WINDOWS_DIR)
