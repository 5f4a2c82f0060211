#!/usr/bin/env bash
# make fuzz: builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build-fuzz/, runs each for FUZZ_SECONDS (60 by default) from its saved inputs in fuzz/corpus/, then the
# crash-safety test with FUZZ_KILLS kills (300 by default). A finding is kept in build-fuzz/findings/; copy
# it into fuzz/corpus/TARGET/ once fixed, so that `make test` replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-60}
kills=${FUZZ_KILLS:-300}

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTILVORA_FUZZ=ON -DTILVORA_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzz-targets -j "$(nproc)"

export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 QT_QPA_PLATFORM=offscreen
failed=0
for target in table_file json_load settings menu_file list_lines help_file text_layouts course_package; do
  work="$build/corpus/$target" findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  echo "== $target: ${seconds} s"
  if ! "$build/fuzz/fuzz_$target" "$work" "fuzz/corpus/$target" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=4096 -max_len=65536 -print_final_stats=1 -artifact_prefix="$findings/" \
      2>"$build/fuzz-$target.log"; then
    echo "   FINDING: see $findings/ and $build/fuzz-$target.log"
    failed=1
  else
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$build/fuzz-$target.log" | tr '\n' ' '
    echo
  fi
done
echo "== crash safety: $kills kills"
"$build/tests/exercise_data/crash-test" "$build/tests/exercise_data/crash-writer" "$kills" || failed=1
exit $failed
