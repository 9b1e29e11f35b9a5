# Thin wrapper over CMake: `make` builds build/meridane, `make run` starts it, `make test` builds
# and runs every test (plainly and under AddressSanitizer and UndefinedBehaviorSanitizer) and a
# short run of every fuzzer; `make fuzz` runs the fuzzers for longer, `make bench` the benchmarks,
# `make accuracy` the comparison of both engines with PyEphem.
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CTEST_FLAGS ?= --output-on-failure -j $(JOBS)

# The fuzzers: clang's libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, one target
# per fuzz case fuzz/<name>.cpp, in a build of their own. Each run is bounded in time; an input
# that takes longer than FUZZ_INPUT_SECONDS counts as a hang. New corpus inputs stay in the build
# folder; a finding is written to $(FUZZ_BUILD)/findings/.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TEST_SECONDS ?= 3
FUZZ_INPUT_SECONDS ?= 10
FUZZ_CASES := $(sort $(basename $(notdir $(wildcard fuzz/*.cpp))))

# Where `make install` puts the program, the library, its headers and its package files; DESTDIR,
# when given, is put before it (a staged install for packaging).
PREFIX ?= /usr/local

.PHONY: all run install test test-plain test-sanitize test-fuzz fuzz fuzz-build fuzz-runtime \
  terminal-test-runtime build-runtime bench bench-runtime accuracy accuracy-runtime clean

all: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane

$(BUILD)/Makefile: | build-runtime
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(SANITIZE_BUILD)/Makefile: | build-runtime
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMERIDANE_SANITIZE=ON

run: all
	./$(BUILD)/meridane

install: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane meridane_library
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

test: test-plain test-sanitize test-fuzz

test-plain: build-runtime $(BUILD)/Makefile terminal-test-runtime
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest $(CTEST_FLAGS)

test-sanitize: build-runtime $(SANITIZE_BUILD)/Makefile terminal-test-runtime
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest $(CTEST_FLAGS)

# Debian packages that a new machine may lack, installed when missing: ERFA for the precise engine,
# which every build links; tmux for the tests on a real terminal; clang and libFuzzer's runtime (in
# Debian's clang runtime package) for the fuzzers; libnova and PyEphem, which the benchmarks and
# the accuracy script set beside the engines (never dependencies of the library).
BUILD_PACKAGES := liberfa-dev
TERMINAL_TEST_PACKAGES := tmux
FUZZ_PACKAGES := clang libclang-rt-14-dev
BENCH_PACKAGES := libnova-dev python3-ephem
ACCURACY_PACKAGES := python3-ephem
AS_ROOT := $(if $(filter 0,$(shell id -u)),,sudo)
define install_missing
	@missing=; for package in $(1); do \
	  dpkg-query -W -f='$${Status}' $$package 2>/dev/null | grep -q ' installed$$' || \
	    missing="$$missing $$package"; \
	done; \
	[ -z "$$missing" ] || { $(AS_ROOT) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(AS_ROOT) apt-get install -y --no-install-recommends $$missing; }
endef

build-runtime:
	$(call install_missing,$(BUILD_PACKAGES))

terminal-test-runtime:
	$(call install_missing,$(TERMINAL_TEST_PACKAGES))

fuzz-runtime:
	$(call install_missing,$(FUZZ_PACKAGES))

# Configured on every build, so that a new fuzz case is a target at once.
fuzz-build: build-runtime fuzz-runtime
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERIDANE_FUZZ=ON -DMERIDANE_WERROR=OFF -DBUILD_TESTING=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_CASES))

# Runs every fuzzer for $(1) seconds, from the seed corpus and the kept findings.
define run_fuzzers
	@for name in $(FUZZ_CASES); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name $(FUZZ_BUILD)/findings; \
	  log=$(FUZZ_BUILD)/fuzz_$$name.log; \
	  echo "fuzz_$$name: $(1) s"; \
	  ./$(FUZZ_BUILD)/fuzz_$$name -max_total_time=$(1) -timeout=$(FUZZ_INPUT_SECONDS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$name- \
	    $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name \
	    $$(ls -d fuzz/regressions/$$name 2>/dev/null) >$$log 2>&1 || \
	    { tail -n 40 $$log; echo "fuzz_$$name found a fault: see $(FUZZ_BUILD)/findings/"; exit 1; }; \
	  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $$log; \
	done
endef

fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_SECONDS))

test-fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_TEST_SECONDS))

bench-runtime:
	$(call install_missing,$(BENCH_PACKAGES))

accuracy-runtime:
	$(call install_missing,$(ACCURACY_PACKAGES))

# Configured again after the packages, so that a libnova installed just now is found.
bench: build-runtime terminal-test-runtime bench-runtime
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target meridane
	@for source in bench/*.cpp; do \
	  name=$$(basename $$source .cpp); \
	  cmake --build $(BUILD) -j $(JOBS) --target $$name && ./$(BUILD)/$$name || exit 1; \
	done

# Both engines against PyEphem: the table of the README's "Accuracy" section.
accuracy: build-runtime accuracy-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target accuracy_probe
	/usr/bin/python3 bench/accuracy/accuracy.py --probe $(BUILD)/accuracy_probe

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
