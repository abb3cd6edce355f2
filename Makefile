# Front door for the two everyday commands (make run, make test) and the rest.
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
PREFIX     ?= /usr/local

.PHONY: all deps build run test bench fuzz check-asan check-format install package check-package clean format

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_ARGS)

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-program $(BUILD)/bin/tallymere

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTM_BUILD_BENCH=ON -DTM_BUILD_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	@scripts/run-benchmarks build-bench/bench

# Core and tallymere-calc tests under AddressSanitizer and UBSan.
check-asan: deps
	cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTM_SANITIZE=ON -DTM_BUILD_UI=OFF
	cmake --build build-asan -j $(JOBS)
	cd build-asan && ctest --output-on-failure -j $(JOBS)

# Builds every fuzz target with clang; FUZZ_SECONDS > 0 also runs each for that long.
FUZZ_SECONDS ?= 0
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTM_BUILD_UI=OFF -DTM_BUILD_TESTS=OFF -DTM_BUILD_FUZZ=ON -DTM_SANITIZE=ON
	cmake --build build-fuzz -j $(JOBS)
	@if [ "$(FUZZ_SECONDS)" != "0" ]; then scripts/run-fuzz build-fuzz/fuzz $(FUZZ_SECONDS); fi

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, built for /usr; the only .deb left in $(BUILD).
package: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=/usr $(CMAKE_ARGS)
	cmake --build $(BUILD) -j $(JOBS)
	rm -rf $(BUILD)/*.deb $(BUILD)/_CPack_Packages
	cd $(BUILD) && cpack -G DEB
	rm -rf $(BUILD)/_CPack_Packages

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

# Fails, naming each place, when a file is not as clang-format would write it.
check-format: deps
	clang-format --dry-run -Werror $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) build-asan build-fuzz build-bench
