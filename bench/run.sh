#!/usr/bin/env bash
# Runs every benchmark of the build; each prints its ratios against a baseline timed in the same run.
set -euo pipefail
build=${1:-build}
"$build/bench/store_bench" --benchmark_color=false
bash "$(dirname "$0")/startup.sh" "$build"
