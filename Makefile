# The README's commands. Everything real happens in CMake and CTest.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all setup configure build run run-rimvela test bench sanitize fuzz package package-check clean

all: build

setup:
	@bash scripts/install-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@bash scripts/run-demo.sh $(BUILD) Tilvora

run-rimvela: build
	@bash scripts/run-demo.sh $(BUILD) Rimvela

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@bash scripts/install-deps.sh --with-display
	@bash bench/run.sh $(BUILD)

sanitize: setup
	@cmake -S . -B $(BUILD)-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTILVORA_SANITIZE=ON -DTILVORA_BENCHMARKS=OFF
	@cmake --build $(BUILD)-asan -j $(JOBS)
	@cd $(BUILD)-asan && ctest --output-on-failure -j $(JOBS)

fuzz:
	@bash scripts/install-deps.sh --with-fuzz
	@bash scripts/fuzz.sh $(BUILD)-fuzz

package: build
	@cd $(BUILD) && cpack -G DEB
	@ls $(BUILD)/tilvora_*.deb

# Installs the package into this machine, tries both programs, upgrades, removes and purges it.
package-check: package
	@bash scripts/install-deps.sh --with-display
	@bash packaging/package-check.sh $(BUILD)

clean:
	@rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
