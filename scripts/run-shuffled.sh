#!/usr/bin/env bash
# Runs every test program of a build once more as one process, its tests shuffled, so that a test
# that needs another to run first, or leaves something behind for the next, fails here (CTest
# runs each test in a process of its own and would not see it).
#   scripts/run-shuffled.sh BUILD_DIR SEED JOBS      (SEED 0: a new seed each run, printed)
set -uo pipefail

build=${1:?build folder}
seed=${2:-0}
jobs=${3:-4}
logs="$build/shuffled"
mkdir -p "$logs"

run_one() {
  local program=$1 seed=$2 logs=$3
  local name
  name=$(basename "$program")
  # From the program's own folder, as CTest runs it.
  if (cd "$(dirname "$program")" && QT_QPA_PLATFORM=offscreen "./$name" --gtest_shuffle \
        --gtest_random_seed="$seed" --gtest_brief=1) >"$logs/$name.log" 2>&1; then
    echo "passed  $name"
  else
    echo "FAILED  $name (seed $(grep -o 'with a seed of [0-9]*' "$logs/$name.log" | head -1 | grep -o '[0-9]*$'))"
    return 1
  fi
}
export -f run_one

programs=$(find "$build/tests" -mindepth 2 -maxdepth 2 -type f -name '*_tests' -perm -u+x | sort)
if [ -z "$programs" ]; then
  echo "no test programs under $build/tests" >&2
  exit 1
fi
echo "$programs" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$logs"
status=$?
if [ $status -ne 0 ]; then
  for log in "$logs"/*.log; do
    if grep -q -e '^\[  FAILED  \]' -e 'Segmentation fault' "$log" || ! grep -q '^\[  PASSED  \]' "$log"; then
      echo "---- $log"
      tail -n 60 "$log"
    fi
  done
  echo "Repeat one: cd $build/tests/<folder> && QT_QPA_PLATFORM=offscreen ./<program> --gtest_shuffle --gtest_random_seed=<seed>"
fi
exit $status
