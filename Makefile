# The two commands of the README: `make run` and `make test`.
PRESET ?= default
JOBS   ?= $(shell nproc)
WERROR ?= OFF
BUILD   = build/$(PRESET)

export XDG_RUNTIME_DIR ?= $(CURDIR)/build/runtime

.PHONY: run test setup configure build bench fuzz screenshots deb clean

setup:
	@scripts/ensure-packages.sh
	@mkdir -p $(XDG_RUNTIME_DIR) && chmod 700 $(XDG_RUNTIME_DIR)

configure: setup
	@cmake --preset $(PRESET) -DKORVELA_WERROR=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -x $(BUILD)/app/korvela ]; then $(BUILD)/app/korvela; else $(BUILD)/tools/korvela-report; fi

test: build
	@cd $(BUILD) && ctest -j $(JOBS) --output-on-failure

bench: setup
	@cmake --preset bench >/dev/null && cmake --build build/bench -j $(JOBS)
	@build/bench/bench/korvela-bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	@if ldd build/bench/tools/korvela-report | grep -qi 'libQt'; then echo "korvela-report links Qt:"; ldd build/bench/tools/korvela-report | grep -i 'libQt'; else echo "korvela-report links no Qt library"; fi
	@build/bench/bench/korvela-report-ratio
	@QT_QPA_PLATFORM=offscreen build/bench/bench/korvela-open-bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	@bench/startup.sh build/bench

fuzz: setup
	@cmake --preset fuzz >/dev/null && cmake --build build/fuzz -j $(JOBS) --target load-user-data-fuzzer
	@mkdir -p build/fuzz/corpus && cp -n tests/fixtures/*.dta build/fuzz/corpus/ 2>/dev/null || true
	@build/fuzz/fuzz/load-user-data-fuzzer -max_total_time=$(or $(FUZZ_SECONDS),120) -timeout=5 -artifact_prefix=build/fuzz/ build/fuzz/corpus

# The Debian package of the installed programs, in build/deb; its dependencies are found by
# dpkg-shlibdeps from the libraries the programs link.
deb: setup
	@cmake --preset deb -DKORVELA_WERROR=$(WERROR) >/dev/null && cmake --build build/deb -j $(JOBS)
	@cd build/deb && cpack -G DEB

screenshots: build
	@scripts/screenshots.sh $(BUILD)

clean:
	rm -rf build
