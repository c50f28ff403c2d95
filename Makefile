# The five commands are run, test, build, bench and shots. docs/building.md has the rest.
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 10
SOURCES = $(shell find $(wildcard src server tools tests bench) -name '*.h' -o -name '*.cpp')

.PHONY: build run test bench shots lint format tidy tsan fuzz endurance packages clean
.NOTPARALLEL:

build: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target skarnell skarnell-server

run: build
	tools/play $(ARGS)

test: lint build/check/build.ninja
	cmake --build --preset check -j $(JOBS)
	ctest --preset check -j $(JOBS)
	$(MAKE) tsan fuzz
	$(MAKE) endurance ENDURANCE_ARGS="--checking 1 --sanitized 0 --chain practice,4,1 --jobs 1"

bench: build/release/build.ninja
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@status=0; for source in bench/*.cpp; do \
	    LP_NUM_THREADS=$${LP_NUM_THREADS:-8} build/release/bin/bench_$$(basename $$source .cpp) || status=1; \
	done; exit $$status

shots: build/check/build.ninja
	cmake --build --preset check -j $(JOBS)
	rm -rf build/shots build/shots-4x3 build/shots-21x9
	ctest --preset check -j $(JOBS) -L 'journeys|ui|render|platform|battle'
	@status=0; for shape in 4x3 21x9; do \
	    SKARNELL_SHAPE=$$shape ctest --preset check -j $(JOBS) -L 'journeys|battle' || status=1; \
	done; exit $$status

lint: packages
	tools/check-layers
	@printf '%s\n' $(SOURCES) | xargs -P $(JOBS) -n 100 clang-format-19 --dry-run --Werror

format: packages
	@clang-format-19 -i $(SOURCES)

tidy: build/check/build.ninja
	cmake --build --preset check -j $(JOBS) --target pch_engine pch_game
	run-clang-tidy-19 -quiet -j $(JOBS) -p build/check '^$(CURDIR)/(src|server)/'

tsan: build/tsan/build.ninja
	cmake --build --preset tsan -j $(JOBS)
	ctest --preset tsan -j $(JOBS)

# The fuzzers run side by side, each for FUZZ_SECONDS. A failing one shows its whole log.
fuzz: build/fuzz/build.ninja
	cmake --build --preset fuzz -j $(JOBS)
	@pids=""; for source in tests/fuzz/*.cpp; do \
	    name=fuzz_$$(basename $$source .cpp); \
	    (build/fuzz/bin/$$name -max_total_time=$(FUZZ_SECONDS) -verbosity=0 -print_funcs=0 -print_final_stats=1 \
	        -artifact_prefix=build/fuzz/ > build/fuzz/$$name.log 2>&1 \
	        && echo "$$name: $$(grep -m 1 -o "number_of_executed_units: *[0-9]*" build/fuzz/$$name.log | grep -o "[0-9]*$$") runs" \
	        || { cat build/fuzz/$$name.log; exit 1; }) & \
	    pids="$$pids $$!"; \
	done; \
	status=0; for pid in $$pids; do wait $$pid || status=1; done; exit $$status

# Chained battles of an active player under glibc's checking allocator and the address sanitizer. Alone it is the
# long run; tools/endurance says what ENDURANCE_ARGS may choose.
endurance: build/release/build.ninja build/check/build.ninja
	cmake --build --preset release -j $(JOBS) --target test_journeys_endurance
	cmake --build --preset check -j $(JOBS) --target test_journeys_endurance
	tools/endurance $(ENDURANCE_ARGS)

packages:
	@tools/install-packages

clean:
	rm -rf build

build/%/build.ninja: | packages
	cmake --preset $*
