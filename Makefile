# Thin wrapper over CMake: `make` builds build/meridane, `make run` starts it, `make test` builds
# and runs every test (plainly and under AddressSanitizer and UndefinedBehaviorSanitizer).
JOBS ?= $(shell nproc)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
CTEST_FLAGS ?= --output-on-failure -j $(JOBS)

.PHONY: all run test test-plain test-sanitize bench clean

all: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane

$(BUILD)/Makefile:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

$(SANITIZE_BUILD)/Makefile:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMERIDANE_SANITIZE=ON

run: all
	./$(BUILD)/meridane

test: test-plain test-sanitize

test-plain: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest $(CTEST_FLAGS)

test-sanitize: $(SANITIZE_BUILD)/Makefile
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && ctest $(CTEST_FLAGS)

bench: $(BUILD)/Makefile
	cmake --build $(BUILD) -j $(JOBS) --target meridane
	@for source in bench/*.cpp; do \
	  name=$$(basename $$source .cpp); \
	  cmake --build $(BUILD) -j $(JOBS) --target $$name && ./$(BUILD)/$$name || exit 1; \
	done

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
