# The two set-up commands: `make run` and `make test`. Everything else is CMake's.
BUILD ?= build
JOBS ?= 2

.PHONY: run test package build deps configure format clean

run: build
	$(BUILD)/src/quarzfink

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

package: build
	cd $(BUILD) && cpack

build: configure
	cmake --build $(BUILD) -j$(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

deps:
	scripts/install-deps

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD)
