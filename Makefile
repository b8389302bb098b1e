# The two set-up commands: `make run` and `make test`. Everything else is CMake's.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= 2

# The sanitizer run stops at the first error of either sanitizer and plays 400,000 random events.
SANITIZER_ENV = ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizer/lsan.supp \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                QUARZFINK_RANDOM_EVENTS=400000

.PHONY: run test soak package bench build sanitize-build deps configure format clean

run: build
	$(BUILD)/src/quarzfink

test: build sanitize-build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) ctest --output-on-failure -j$(JOBS)

# Random real input against the sanitizer build of the program: make soak EVENTS=100000 SEED=7
EVENTS ?= 100000
soak: sanitize-build
	cd $(SANITIZE_BUILD) && $(SANITIZER_ENV) tests/soak src/quarzfink $(EVENTS) $(SEED)

bench: build
	bench/run-benchmarks $(BUILD)

package: build
	cd $(BUILD) && cpack

build: configure
	cmake --build $(BUILD) -j$(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

sanitize-build: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DQUARZFINK_SANITIZE=ON
	$(SANITIZER_ENV) cmake --build $(SANITIZE_BUILD) -j$(JOBS)

deps:
	scripts/install-deps

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
