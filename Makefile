# The two set-up commands: `make run` and `make test`. Everything else is CMake's.
BUILD ?= build
JOBS ?= 2
# The project's own builds stop at any warning, and compile each target in a few units (CMake's
# unity build), which halves their time; Ninja keeps both cores busy across targets.
OWN = -G Ninja -DQUARZFINK_WERROR=ON -DCMAKE_UNITY_BUILD=ON
# Configures tree $(1) with the options that follow; a tree an earlier version made with another
# generator starts afresh, since CMake cannot switch one.
configure = grep -qs '^CMAKE_GENERATOR:INTERNAL=Ninja$$' $(1)/CMakeCache.txt || \
              rm -rf $(1)/CMakeCache.txt $(1)/CMakeFiles; \
            cmake -S . -B $(1) $(OWN)

.PHONY: run test soak package bench game build format format-check clean

# The game alone: no test, benchmark or test tool is configured or built.
run: game
	$(BUILD)/src/quarzfink

game:
	scripts/install-deps game
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(BUILD) -j$(JOBS) --target quarzfink

# What only running the tests needs (X servers, a window manager, the package checkers) installs
# in the background while the tree builds; its log shows only if it fails.
test:
	scripts/install-deps test-build
	mkdir -p $(BUILD)
	scripts/install-deps test > $(BUILD)/install-deps.log 2>&1 & deps=$$!; \
	  $(MAKE) --no-print-directory format-check build; built=$$?; \
	  wait $$deps || { cat $(BUILD)/install-deps.log; exit 1; }; \
	  exit $$built
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

# Random real input against the sanitized program, on a screen of 24 bits and one of 16, with one
# seed (SEED, else a random one): make soak EVENTS=100000 SEED=7
EVENTS ?= 100000
soak: build
	scripts/install-deps test
	seed=$${SEED:-$$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}; \
	  for depth in 24 16; do \
	    (cd $(BUILD) && $(CURDIR)/tests/sanitizer/run tests/soak src/sanitized/quarzfink \
	      $(EVENTS) $$seed $$depth) || exit 1; \
	  done

bench:
	scripts/install-deps bench
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j$(JOBS) --target all benchmarks
	bench/run-benchmarks $(BUILD)

package: build
	scripts/install-deps package
	cd $(BUILD) && cpack

build:
	scripts/install-deps test-build
	$(call configure,$(BUILD)) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
	cmake --build $(BUILD) -j$(JOBS) --target all all_verify_interface_header_sets

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Outside a clone there is nothing to check, which is an error rather than a pass.
format-check:
	scripts/install-deps test-build
	files=$$(git ls-files '*.cpp' '*.h') && [ -n "$$files" ] && clang-format --dry-run -Werror $$files

clean:
	rm -rf $(BUILD)
