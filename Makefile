# Front door over CMake. Every target first installs what the machine lacks.
BUILD      := build
TEST_BUILD := build-test
ASAN_BUILD := build-asan
BENCH_BUILD:= build-bench
JOBS       := $(shell nproc 2>/dev/null || echo 2)
CMAKE      := cmake -G Ninja -S .
# The whole suite runs a second time under AddressSanitizer and
# UndefinedBehaviorSanitizer; the leak checker skips only the system
# libraries' own leaks listed in the suppressions file.
SANITIZER_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak_suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1

.PHONY: all deps run test bench package clean

all: run

deps:
	@scripts/install-deps

run: deps
	$(CMAKE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) --target tarvelo
	$(BUILD)/app/tarvelo

test: deps
	$(CMAKE) -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_WERROR=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)
	$(CMAKE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARVELO_WERROR=ON -DTARVELO_SANITIZE=ON
	cmake --build $(ASAN_BUILD)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

bench: deps
	$(CMAKE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVELO_BENCH=ON
	cmake --build $(BENCH_BUILD)
	cmake --build $(BENCH_BUILD) --target run-benchmarks

package: deps
	$(CMAKE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD)
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(ASAN_BUILD) $(BENCH_BUILD)
