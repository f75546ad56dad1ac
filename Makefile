# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
# The sanitized build (address and undefined-behaviour sanitizers, warnings as errors).
CHECK      ?= $(BUILD)-asan
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# Warnings stop the build (make WERROR=OFF to look past them for a while).
WERROR     ?= ON
# The order of the shuffled run; 0 gives a new one each run (printed with a failure).
SEED       ?= 4242

.PHONY: run test deps build test-run test-unit test-shuffle tidy test-sanitize-jet test-sanitize \
  test-fuzz format format-check clean

run: build
	$(BUILD)/src/app/lexomant

# After the format check and the -Werror build, four runs share the machine: the tests (one
# process each, then shuffled), clang-tidy, the database layer's tests under the sanitizers and
# the fuzzers (the last two in builds of their own). Each prints its output when it ends.
test: format-check build
	$(MAKE) --no-print-directory --output-sync=target -j 4 test-run tidy test-sanitize-jet test-fuzz

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS) -DLEXOMANT_WERROR=$(WERROR)

build: deps $(BUILD)/build.ninja
	@grep -q '^LEXOMANT_WERROR:BOOL=$(WERROR)$$' $(BUILD)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD) -DLEXOMANT_WERROR=$(WERROR)
	cmake --build $(BUILD) -j $(JOBS)

# Every CTest test, each in a process of its own.
test-unit: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test program once more as one process with its tests in shuffled order: a test that
# leans on another's leftovers fails here.
test-shuffle: build
	scripts/run-shuffled.sh $(BUILD) $(SEED) $(JOBS)

# Both, one after the other.
test-run: test-unit
	scripts/run-shuffled.sh $(BUILD) $(SEED) $(JOBS)

# clang-tidy's checks (.clang-tidy) over the program's sources, as the build compiles them; any
# finding fails.
tidy: build
	run-clang-tidy-22 -p $(BUILD) -j $(JOBS) -quiet '^$(CURDIR)/src/' > $(BUILD)/tidy.log 2>&1 || \
	  { sed 's/\x1b\[[0-9;]*m//g' $(BUILD)/tidy.log | grep -E '(warning|error):' | sort -u; exit 1; }

$(CHECK)/build.ninja: | deps
	cmake -S . -B $(CHECK) $(CMAKE_ARGS) -DLEXOMANT_SANITIZE=ON -DLEXOMANT_WERROR=ON

# The database layer's tests under the sanitizers (part of make test).
test-sanitize-jet: deps $(CHECK)/build.ninja
	cmake --build $(CHECK) -j $(JOBS) --target jet_tests
	cd $(CHECK) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L jet

# Every test program under the sanitizers, one process per test and then shuffled: a memory
# fault, undefined behaviour or a leak of ours fails the test (tests/support/SanitizerDefaults.cpp).
# A whole second build: run it before landing a change to memory handling.
test-sanitize: deps $(CHECK)/build.ninja
	cmake --build $(CHECK) -j $(JOBS)
	cd $(CHECK) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	scripts/run-shuffled.sh $(CHECK) $(SEED) $(JOBS)

# Bounded libFuzzer runs over the SQL translator, the text, dBASE and schema.ini readers, the
# Paradox header check and the collection opener, seeded with the kept corpora
# (fuzz/corpus/<target>); each run adds what it finds to a corpus of its own in the build folder.
FUZZERS = jet_translator exchange_delimited_text exchange_dbf exchange_schema_ini exchange_paradox collection_open
FUZZ_MAX_LEN_jet_translator = 4096
FUZZ_MAX_LEN_exchange_delimited_text = 4096
FUZZ_MAX_LEN_exchange_dbf = 8192
FUZZ_MAX_LEN_exchange_schema_ini = 2048
FUZZ_MAX_LEN_exchange_paradox = 8192
FUZZ_MAX_LEN_collection_open = 512
FUZZ_TIME_collection_open = 20
# What one input may take before libFuzzer calls it a hang: far above any input's cost on a
# loaded machine, and above the opener's own 30 s limit on a statement that a file can make run.
FUZZ_TIMEOUT = 120

test-fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLEXOMANT_FUZZ=ON -DLEXOMANT_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target $(addprefix fuzz_,$(FUZZERS))
	$(foreach f,$(FUZZERS),mkdir -p $(BUILD)-fuzz/corpus-$(f) && \
	  $(BUILD)-fuzz/fuzz/fuzz_$(f) -max_total_time=$(or $(FUZZ_TIME_$(f)),10) -timeout=$(FUZZ_TIMEOUT) -rss_limit_mb=2048 \
	  -max_len=$(FUZZ_MAX_LEN_$(f)) $(BUILD)-fuzz/corpus-$(f) fuzz/corpus/$(f) && ) true

# Every C and C++ file of the repository follows .clang-format; CI refuses a file that does not.
SOURCES = git ls-files --cached --others --exclude-standard '*.cpp' '*.h' '*.c'

format:
	$(SOURCES) | xargs clang-format -i

format-check: deps
	$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(CHECK) $(BUILD)-fuzz
