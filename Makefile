# The two commands of the README: `make run` and `make test`.
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?= -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run test deps build test-unit test-sanitize test-fuzz format format-check clean

run: build
	$(BUILD)/src/app/lexomant

test: format-check build test-unit test-sanitize test-fuzz

deps:
	@bash scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) $(CMAKE_ARGS)

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test-unit: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# The database layer's tests once more under address and undefined-behaviour sanitizers.
test-sanitize: deps
	cmake -S . -B $(BUILD)-asan $(CMAKE_ARGS) -DLEXOMANT_SANITIZE=ON -DLEXOMANT_BENCH=OFF
	cmake --build $(BUILD)-asan -j $(JOBS) --target jet_tests
	cd $(BUILD)-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) -L jet

# Bounded libFuzzer runs over the SQL translator and the text and dBASE readers, seeded with
# the kept corpus.
test-fuzz: deps
	cmake -S . -B $(BUILD)-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DLEXOMANT_FUZZ=ON -DLEXOMANT_BENCH=OFF
	cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzz_jet_translator fuzz_exchange_delimited_text fuzz_exchange_dbf
	mkdir -p $(BUILD)-fuzz/corpus $(BUILD)-fuzz/corpus-text $(BUILD)-fuzz/corpus-dbf
	$(BUILD)-fuzz/fuzz/fuzz_jet_translator -max_total_time=10 -timeout=5 -rss_limit_mb=2048 \
	  $(BUILD)-fuzz/corpus fuzz/corpus/jet_translator
	$(BUILD)-fuzz/fuzz/fuzz_exchange_delimited_text -max_total_time=10 -timeout=5 -rss_limit_mb=2048 \
	  -max_len=4096 $(BUILD)-fuzz/corpus-text fuzz/corpus/exchange_delimited_text
	$(BUILD)-fuzz/fuzz/fuzz_exchange_dbf -max_total_time=10 -timeout=5 -rss_limit_mb=2048 \
	  -max_len=8192 $(BUILD)-fuzz/corpus-dbf fuzz/corpus/exchange_dbf

# Every C and C++ file of the repository follows .clang-format; CI refuses a file that does not.
SOURCES = git ls-files '*.cpp' '*.h' '*.c'

format:
	$(SOURCES) | xargs clang-format -i

format-check: deps
	$(SOURCES) | xargs clang-format --dry-run -Werror

clean:
	rm -rf $(BUILD) $(BUILD)-asan $(BUILD)-fuzz
