# Front door over CMake. Every target first installs what the machine lacks.
BUILD      := build
TEST_BUILD := build-test
ASAN_BUILD := build-asan
BENCH_BUILD:= build-bench
WEB_BUILD  := build-web
WEB_TEST_BUILD := build-web-test
# Where one run of the benchmarks leaves its figures for docs/figures.md.
FIGURES    := $(BENCH_BUILD)/figures
JOBS       := $(shell nproc 2>/dev/null || echo 2)
CMAKE      := cmake -G Ninja -S .
# The browser edition: the same sources through Emscripten's toolchain.
EMCMAKE    := emcmake cmake -G Ninja -S . -DTARVELO_WEB=ON -DCMAKE_BUILD_TYPE=MinSizeRel
# The whole suite runs a second time under AddressSanitizer and
# UndefinedBehaviorSanitizer; the leak checker skips only the system
# libraries' own leaks listed in the suppressions file. The plain build's
# suite also runs under a Portuguese user's settings, where the C library
# writes decimal commas and the tools translate their output.
SANITIZER_ENV := LSAN_OPTIONS=suppressions=$(CURDIR)/tests/leak_suppressions.txt:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1
PORTUGUESE_ENV := LANG=pt_PT.UTF-8 LC_ALL=pt_PT.UTF-8

.PHONY: all run web check test bench package clean

all: run

# Each command installs only what it needs (scripts/install-deps --list NAME
# prints a profile's packages).
DEPS := scripts/install-deps

run:
	@$(DEPS) run
	$(CMAKE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) --target tarvelo
	$(BUILD)/desktop/tarvelo

web:
	@$(DEPS) run web
	$(EMCMAKE) -B $(WEB_BUILD) -DBUILD_TESTING=OFF
	cmake --build $(WEB_BUILD)
	@echo "Built $(WEB_BUILD)/tarvelo.html"

# The quick loop of daily work: only what changed is built, and the native
# build's suite runs once, in the C locale, without the sanitizers, the
# browsers, the package's two builds of its own or the spreadsheet that
# opens the CSV (tests labelled slow).
# make test stays the whole run, as CI makes it.
check:
	@$(DEPS) check
	$(CMAKE) -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_WERROR=ON
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS) -LE slow

# The page is built first, so that the package the tests check holds it;
# its lab's tests compare it with the desktop program built next.
test:
	@$(DEPS) test
	$(EMCMAKE) -B $(WEB_TEST_BUILD) -DTARVELO_WERROR=ON -DTARVELO_DESKTOP_PROGRAM=$(CURDIR)/$(TEST_BUILD)/desktop/tarvelo
	cmake --build $(WEB_TEST_BUILD)
	$(CMAKE) -B $(TEST_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELO_WERROR=ON \
		-DTARVELO_PAGE=$(CURDIR)/$(WEB_TEST_BUILD)/tarvelo.html
	cmake --build $(TEST_BUILD)
	ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)
	$(PORTUGUESE_ENV) ctest --test-dir $(TEST_BUILD) --output-on-failure -j $(JOBS)
	$(CMAKE) -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DTARVELO_WERROR=ON -DTARVELO_SANITIZE=ON
	cmake --build $(ASAN_BUILD)
	$(SANITIZER_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WEB_TEST_BUILD) --output-on-failure -j $(JOBS)

# Every figure is written into docs/figures.md, with the machine's cores and
# load, by the run that measured it.
bench:
	@$(DEPS) test
	$(CMAKE) -B $(BENCH_BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTARVELO_BENCH=ON
	cmake --build $(BENCH_BUILD)
	$(EMCMAKE) -B $(WEB_TEST_BUILD) -DTARVELO_WERROR=ON
	cmake --build $(WEB_TEST_BUILD)
	node bench/collect_figures.mjs begin $(FIGURES)
	cmake --build $(BENCH_BUILD) --target run-benchmarks
	NODE_PATH=$(WEB_TEST_BUILD)/tests/web/node_modules node bench/web/page_bench.mjs $(WEB_TEST_BUILD)/tarvelo.html \
		$(WEB_TEST_BUILD)/web/layout-dump.js --desktop $(BENCH_BUILD)/desktop/tarvelo --out $(FIGURES)/page_bench.json
	node bench/build_time.mjs $(CURDIR) --out $(FIGURES)/build_time.json
	node bench/collect_figures.mjs write $(FIGURES) docs/figures.md

# The package holds the page as well as the program.
package:
	@$(DEPS) run web package
	$(EMCMAKE) -B $(WEB_BUILD) -DBUILD_TESTING=OFF
	cmake --build $(WEB_BUILD)
	$(CMAKE) -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
		-DTARVELO_PAGE=$(CURDIR)/$(WEB_BUILD)/tarvelo.html
	cmake --build $(BUILD)
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(ASAN_BUILD) $(BENCH_BUILD) $(WEB_BUILD) $(WEB_TEST_BUILD)
