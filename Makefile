# Thin wrapper over CMake: `make` builds build/meridane, `make run` starts it, `make python` the
# Python package (build/python), `make test` builds and runs every test (plainly and under
# AddressSanitizer and UndefinedBehaviorSanitizer), a short run of every fuzzer, a build without
# the benchmarks' optional packages and a build as another project's subproject; `make fuzz` runs
# the fuzzers for longer, `make bench` the benchmarks, `make accuracy` the comparison of the
# engines with astropy and PyEphem. Each of these closes by checking that no program of this
# checkout's builds is still running (check-ended).
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
BARE_BUILD ?= build-bare
SUBPROJECT_BUILD ?= build-subproject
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

.PHONY: all python run install test test-plain test-sanitize test-fuzz fuzz fuzz-run fuzz-build \
  fuzz-runtime terminal-test-runtime build-runtime test-runtime test-bare test-subproject \
  test-ended check-ended bench bench-run bench-runtime accuracy accuracy-run accuracy-runtime \
  regenerate-sky-series regenerate-earth-orientation clean

all: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane

# The Python package as it is installed, in $(BUILD)/python (PYTHONPATH=$(BUILD)/python).
python: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane_python

# The tests are configured with the program, so their packages are needed from the first build.
# A user's build takes warnings as warnings; the test stages make them errors (WERROR below).
$(BUILD)/Makefile: | build-runtime test-runtime
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(SANITIZE_BUILD)/Makefile: | build-runtime test-runtime
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMERIDANE_SANITIZE=ON

WERROR := -DMERIDANE_WERROR=ON

# The program's exit status is its own answer (130 after Ctrl+C, 3 when the input ran out), not a
# failed build, so it comes without make's "Error" line. make itself can only end with 0, with 2
# or by a signal: a status above 128 (the program ended by SIGHUP, Ctrl+C or SIGTERM) is passed on
# exactly, as make is ended by that same signal; 1, 2 and 3 are named on standard error.
run: all
	@status=0; ./$(BUILD)/meridane || status=$$?; \
	if [ $$status -gt 128 ]; then trap '' HUP INT TERM; kill -$$((status - 128)) $$PPID; \
	elif [ $$status -ne 0 ]; then echo "make run: meridane ended with status $$status" >&2; fi

install: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane_package
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# `make test` runs its stages in turn, each to its end even when another failed, and closes with a
# line for each stage and one for them all: "all: <passed> passed, <failed> failed". Each stage
# leaves its counts, "<passed> <failed>", in test-counts in its folder; a stage that leaves none
# (its build failed) counts as one failure. The last stage, "ended", checks that every program the
# others started has ended.
TEST_STAGES := plain:$(BUILD) sanitize:$(SANITIZE_BUILD) fuzz:$(FUZZ_BUILD) bare:$(BARE_BUILD) \
  subproject:$(SUBPROJECT_BUILD) ended:$(BUILD)/ended
test:
	@status=0; \
	for stage in $(TEST_STAGES); do rm -f $${stage#*:}/test-counts; done; \
	for stage in $(TEST_STAGES); do \
	  $(MAKE) --no-print-directory test-$${stage%%:*} || status=1; \
	done; \
	passed=0; failed=0; \
	for stage in $(TEST_STAGES); do \
	  set -- $$(cat $${stage#*:}/test-counts 2>/dev/null); \
	  [ $$# -eq 2 ] || set -- 0 1; \
	  echo "$${stage%%:*}: $$1 passed, $$2 failed"; \
	  passed=$$((passed + $$1)); failed=$$((failed + $$2)); \
	done; \
	echo "all: $$passed passed, $$failed failed"; \
	[ $$status -eq 0 ] && [ $$failed -eq 0 ]

# Runs ctest in the build folder $(1), and leaves its counts there in test-counts.
define run_ctest
	@cd $(1) && { ctest $(CTEST_FLAGS); echo $$? > ctest-status; } | tee ctest.log; \
	awk '/tests failed out of/ { print $$NF - $$4, $$4 }' ctest.log > test-counts; \
	exit $$(cat ctest-status)
endef

test-plain: build-runtime test-runtime $(BUILD)/Makefile terminal-test-runtime
	cmake -S . -B $(BUILD) $(WERROR) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	$(call run_ctest,$(BUILD))

test-sanitize: build-runtime test-runtime $(SANITIZE_BUILD)/Makefile terminal-test-runtime
	cmake -S . -B $(SANITIZE_BUILD) $(WERROR) >/dev/null
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(call run_ctest,$(SANITIZE_BUILD))

# Every test, fuzzer, benchmark and probe ends the programs it starts, so a process of this
# checkout's builds that still runs after them is a fault: it is named (its id and program) and the
# check fails. Only programs inside this checkout's build folders count, never those of another
# checkout of the project on the same machine, and a program on its way out has a few seconds to
# go. The check does not end them: that is for the person who reads their names.
BUILD_FOLDERS := $(abspath $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BARE_BUILD) $(SUBPROJECT_BUILD))
ENDING_SECONDS ?= 5
check-ended:
	@left=; tries=$$(( $(ENDING_SECONDS) * 2 )); \
	while :; do \
	  left=$$(for process in /proc/[0-9]*; do \
	    program=$$(readlink $$process/exe 2>/dev/null) || continue; \
	    for folder in $(BUILD_FOLDERS); do \
	      case "$$program" in "$$folder"/*) echo "  $${process#/proc/} $$program";; esac; \
	    done; \
	  done); \
	  [ -n "$$left" ] && [ $$tries -gt 0 ] || break; \
	  tries=$$((tries - 1)); sleep 0.5; \
	done; \
	if [ -n "$$left" ]; then \
	  echo "ended: still running, $(ENDING_SECONDS) s after the last test (process id, program):"; \
	  echo "$$left"; exit 1; \
	fi; \
	echo "ended: no program of this checkout's builds is still running"

test-ended:
	@mkdir -p $(BUILD)/ended; \
	if $(MAKE) --no-print-directory check-ended; then echo "1 0" > $(BUILD)/ended/test-counts; \
	else echo "0 1" > $(BUILD)/ended/test-counts; exit 1; fi

# Runs the target $(1), then check-ended, even when $(1) failed; fails when either did.
define then_check_ended
	@status=0; $(MAKE) --no-print-directory $(1) || status=1; \
	$(MAKE) --no-print-directory check-ended || status=1; \
	exit $$status
endef

# Proof that a fresh machine needs no package that `make` and `make test` do not install: every
# target (program, library, tests, benchmarks) configured and built anew without the benchmarks'
# optional packages. The switch leaves libnova out; as root, a private mount namespace also hides
# libnova's headers and PyEphem from the build, so that a stray include of them fails here even
# on a machine where `make bench` installed them.
HIDDEN_PACKAGE_FOLDERS := /usr/include/libnova /usr/lib/python3/dist-packages/ephem \
  /usr/lib/python3/dist-packages/astropy
test-bare: build-runtime test-runtime
	@rm -rf $(BARE_BUILD); mkdir -p $(BARE_BUILD); \
	build="cmake -S . -B $(BARE_BUILD) -DMERIDANE_WITH_LIBNOVA=OFF $(WERROR) >$(BARE_BUILD)/build.log \
	  && cmake --build $(BARE_BUILD) -j $(JOBS) >>$(BARE_BUILD)/build.log 2>&1"; \
	hide=; hidden=; for folder in $(HIDDEN_PACKAGE_FOLDERS); do \
	  [ -d $$folder ] && hide="$$hide mount -t tmpfs -o ro none $$folder &&" && hidden="$$hidden $$folder"; \
	done; \
	if [ -n "$$hide" ] && [ "$$(id -u)" -eq 0 ] && unshare -m true 2>/dev/null; then \
	  echo "bare: building with$$hidden hidden"; \
	  command="unshare -m sh -c '$$hide $$build'"; \
	else \
	  command="sh -c '$$build'"; \
	fi; \
	if eval "$$command"; then echo "1 0" > $(BARE_BUILD)/test-counts; echo "bare: built"; \
	else tail -n 40 $(BARE_BUILD)/build.log; echo "0 1" > $(BARE_BUILD)/test-counts; exit 1; fi

# Proof that another project can take the library with add_subdirectory and no test package:
# tests/subproject is such a project, configured with GoogleTest, nlohmann_json and zlib made
# invisible; its build must make no test, fuzzer or benchmark of ours, and its program must run.
test-subproject: build-runtime
	@rm -rf $(SUBPROJECT_BUILD); mkdir -p $(SUBPROJECT_BUILD); \
	if cmake -S tests/subproject -B $(SUBPROJECT_BUILD) -DMERIDANE_SOURCE_DIR=$(CURDIR) \
	     -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_nlohmann_json=ON \
	     -DCMAKE_DISABLE_FIND_PACKAGE_ZLIB=ON >$(SUBPROJECT_BUILD)/build.log 2>&1 && \
	   cmake --build $(SUBPROJECT_BUILD) -j $(JOBS) >>$(SUBPROJECT_BUILD)/build.log 2>&1 && \
	   ./$(SUBPROJECT_BUILD)/sun_now >>$(SUBPROJECT_BUILD)/build.log 2>&1 && \
	   extra=$$(find $(SUBPROJECT_BUILD) -type f -executable \( -name 'test_*' -o -name '*_bench' \
	     -o -name 'fuzz_*' \) -print) && [ -z "$$extra" ]; then \
	  echo "1 0" > $(SUBPROJECT_BUILD)/test-counts; echo "subproject: built and ran"; \
	else \
	  tail -n 40 $(SUBPROJECT_BUILD)/build.log; echo "subproject: built besides: $$extra"; \
	  echo "0 1" > $(SUBPROJECT_BUILD)/test-counts; exit 1; \
	fi

# Debian packages that a new machine may lack, installed when missing (with apt-get, as root or
# through sudo): pkg-config, through which CMake finds ERFA, ERFA for the precise engine and CLI11
# for the command line, which every build needs; for the tests (configured with every
# build) a JSON parser, Python (its csv module reads the CSV), groff (the manual page's check), a
# real XML parser (xmllint), a real SVG renderer (rsvg-convert) and zlib for the tests' reader of
# the rendered charts; the Python package, built with the tests: pybind11 and Python's headers for
# its module, numpy for its arrays, and for its tests pandas, pytest and Dask's distributed
# scheduler; tmux for the tests on a real terminal; clang and libFuzzer's runtime (in Debian's
# clang runtime package) for the fuzzers; libnova, PyEphem and astropy, which the benchmarks and
# the accuracy script set beside the engines (never dependencies of the library).
BUILD_PACKAGES := pkg-config liberfa-dev libcli11-dev
PYTHON_PACKAGES := pybind11-dev python3-pybind11 python3-dev python3-numpy python3-pandas \
  python3-pytest python3-distributed
TEST_PACKAGES := nlohmann-json3-dev python3 groff-base libxml2-utils librsvg2-bin zlib1g-dev \
  $(PYTHON_PACKAGES)
TERMINAL_TEST_PACKAGES := tmux
FUZZ_PACKAGES := clang libclang-rt-14-dev
BENCH_PACKAGES := libnova-dev python3-ephem python3-astropy
# astronomy-engine, from npm into the build folder (Debian's nodejs and npm when node is missing).
BENCH_NPM_PACKAGES := astronomy-engine@2
BENCH_PEERS := $(BUILD)/bench-peers
ACCURACY_PACKAGES := python3-ephem python3-astropy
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

test-runtime:
	$(call install_missing,$(TEST_PACKAGES))

terminal-test-runtime:
	$(call install_missing,$(TERMINAL_TEST_PACKAGES))

fuzz-runtime:
	$(call install_missing,$(FUZZ_PACKAGES))

# Configured on every build, so that a new fuzz case is a target at once.
fuzz-build: build-runtime fuzz-runtime
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DMERIDANE_BUILD_FUZZERS=ON -DMERIDANE_BUILD_TESTS=OFF -DMERIDANE_BUILD_BENCHMARKS=OFF \
	  -DMERIDANE_INSTALL=OFF >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_CASES))

# Runs every fuzzer for $(1) seconds, from the seed corpus and the kept findings, each to its end
# even when another found a fault; the counts of runs go to test-counts in the fuzz build folder.
define run_fuzzers
	@passed=0; failed=0; \
	for name in $(FUZZ_CASES); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$name $(FUZZ_BUILD)/findings; \
	  log=$(FUZZ_BUILD)/fuzz_$$name.log; \
	  echo "fuzz_$$name: $(1) s"; \
	  if ./$(FUZZ_BUILD)/fuzz_$$name -max_total_time=$(1) -timeout=$(FUZZ_INPUT_SECONDS) \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/findings/$$name- \
	    $(FUZZ_BUILD)/corpus/$$name fuzz/corpus/$$name \
	    $$(ls -d fuzz/regressions/$$name 2>/dev/null) >$$log 2>&1; then \
	    passed=$$((passed + 1)); \
	    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' $$log; \
	  else \
	    failed=$$((failed + 1)); \
	    tail -n 40 $$log; echo "fuzz_$$name found a fault: see $(FUZZ_BUILD)/findings/"; \
	  fi; \
	done; \
	echo "$$passed $$failed" > $(FUZZ_BUILD)/test-counts; \
	[ $$failed -eq 0 ]
endef

fuzz:
	$(call then_check_ended,fuzz-run)

fuzz-run: fuzz-build
	$(call run_fuzzers,$(FUZZ_SECONDS))

test-fuzz: fuzz-build
	$(call run_fuzzers,$(FUZZ_TEST_SECONDS))

bench-runtime:
	$(call install_missing,$(BENCH_PACKAGES))
	@command -v npm >/dev/null 2>&1 || { $(AS_ROOT) apt-get update && \
	  DEBIAN_FRONTEND=noninteractive $(AS_ROOT) apt-get install -y --no-install-recommends nodejs npm; }
	@[ -d $(BENCH_PEERS)/node_modules/astronomy-engine ] || \
	  npm install --no-audit --no-fund --prefix $(BENCH_PEERS) $(BENCH_NPM_PACKAGES)

accuracy-runtime:
	$(call install_missing,$(ACCURACY_PACKAGES))

bench:
	$(call then_check_ended,bench-run)

# Configured again after the packages, so that a libnova installed just now is found.
bench-run: build-runtime test-runtime terminal-test-runtime bench-runtime
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	cmake --build $(BUILD) -j $(JOBS) --target meridane
	@for source in bench/*.cpp; do \
	  name=$$(basename $$source .cpp); \
	  cmake --build $(BUILD) -j $(JOBS) --target $$name && ./$(BUILD)/$$name || exit 1; \
	done
	cmake --build $(BUILD) -j $(JOBS) --target meridane_python
	@for script in bench/*.py; do \
	  PYTHONPATH=$(BUILD)/python /usr/bin/python3 $$script || exit 1; \
	done

accuracy:
	$(call then_check_ended,accuracy-run)

# The precise engine against astropy by period, and both engines against PyEphem: the tables of
# the README's "Accuracy" section.
accuracy-run: build-runtime accuracy-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target accuracy_probe
	/usr/bin/python3 bench/accuracy/accuracy.py --probe $(BUILD)/accuracy_probe

# The data compiled into the precise engine, generated anew (the generated files are committed:
# no build needs these). The fitted Earth ephemeris and celestial pole, from ERFA:
regenerate-sky-series: build-runtime $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target fit_sky_series
	./$(BUILD)/fit_sky_series src/precise

# The IERS's Earth orientation, from the EOP 14 C04 series as Debian's astropy package ships it
# (only its data file is read), read back through the rebuilt library to check it:
EOP_C04 ?= /usr/lib/python3/dist-packages/astropy/utils/iers/data/eopc04_IAU2000.62-now
regenerate-earth-orientation: build-runtime $(BUILD)/Makefile
	$(call install_missing,python3-astropy)
	cmake --build $(BUILD) -j $(JOBS) --target compact_earth_orientation
	./$(BUILD)/compact_earth_orientation $(EOP_C04) src/precise
	cmake --build $(BUILD) -j $(JOBS) --target compact_earth_orientation
	./$(BUILD)/compact_earth_orientation $(EOP_C04) src/precise --check

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD) $(BARE_BUILD) $(SUBPROJECT_BUILD)
