#!/usr/bin/env bash
# Runs every benchmark of the build; each prints its ratios against a baseline timed in the same run.
set -euo pipefail
build=${1:-build}
"$build/bench/store_bench"
"$build/bench/text_layout_bench"
"$build/bench/authoring_bench"
"$build/bench/course_bench"
bash "$(dirname "$0")/startup.sh" "$build"
bash "$(dirname "$0")/authoring-startup.sh" "$build"
NODE_PATH="$(dirname "$0")/../web/node_modules" node "$(dirname "$0")/web-player.cjs" "$build"
