#!/usr/bin/env bash
# Runs the fuzz targets of tests/fuzz, built in BUILD_DIR by `make fuzz-build`.
#   scripts/fuzz.sh smoke BUILD_DIR   each target a fixed number of runs on its seeds (CI)
#   scripts/fuzz.sh long BUILD_DIR    each target for FUZZ_SECONDS (default 120), keeping
#                                     what it finds in BUILD_DIR/corpus/<target>
# A crash, a leak, a timeout or running out of memory stops the script with
# the reproducer in BUILD_DIR/artifacts/.
set -euo pipefail
mode=$1
build=$2
cd "$(dirname "$0")/.."
bin=$build/bin
seeds=$build/seeds
targets=(movie_parse movie_render data_files engine_startup image sound html_markup font_description content_path video
         device_profile string_bundle key_value_store input_script json_answer)

# The seeds: generated ones (tests/fuzz/make_seeds.cpp), then the fixtures.
rm -rf "$seeds"
"$bin/make_seeds" "$seeds"
add_fixtures() { # target files...
  local target=$1; shift
  mkdir -p "$seeds/$target"
  for f in "$@"; do cp "$f" "$seeds/$target/fixture-$(echo "$f" | tr '/' '_')"; done
}
add_fixtures movie_parse tests/fixtures/movies/*.movie $(find tests/fixtures/engine -name '*.movie') content/demo/*.movie
add_fixtures movie_render tests/fixtures/movies/*.movie content/demo/*.movie
add_fixtures data_files $(find tests/fixtures/engine -name '*.xml') content/config.xml
add_fixtures engine_startup tests/fixtures/engine/startup/config.xml tests/fixtures/engine/host/config.xml content/config.xml
add_fixtures image $(find tests/fixtures -name '*.png')
add_fixtures font_description content/fonts/*.font
add_fixtures device_profile content/devices/*.xml tests/fixtures/appdata/devices/*.xml
add_fixtures string_bundle $(find content/locale tests/fixtures/appdata/locale -name '*.xml')
add_fixtures input_script $(find tests/regression -name '*.txt' ! -name 'expected*')
add_fixtures video tests/fixtures/video/*
add_fixtures json_answer tests/fixtures/json/*.json

mkdir -p "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
# Each input must finish within a second or two and well under a gigabyte.
limits=(-timeout=10 -rss_limit_mb=1024 -malloc_limit_mb=1024)

for t in "${targets[@]}"; do
  case $mode in
    smoke)
      scratch=$(mktemp -d)
      echo "== fuzz smoke: $t"
      # A movie_render run builds a runtime with its own fonts and draws three
      # frames (a quarter of a second for large seeds under the sanitizers).
      runs=${FUZZ_RUNS:-2000}
      if [ "$t" = movie_render ]; then runs=${FUZZ_RUNS:-300}; fi
      # A video run opens its input twice (pictures, sound track) and decodes
      # the whole track: up to a tenth of a second for the larger seeds.
      if [ "$t" = video ]; then runs=${FUZZ_RUNS:-600}; fi
      "$bin/fuzz_$t" "${limits[@]}" -seed=1 -runs="$runs" \
        -artifact_prefix="$build/artifacts/$t-" "$scratch" "$seeds/$t" >"$build/fuzz-$t.log" 2>&1 && status=0 || status=$?
      rm -rf "$scratch"
      if [ "$status" -eq 0 ]; then grep -E '^(Done|#[0-9]+ +DONE)' "$build/fuzz-$t.log" || true; else tail -n 60 "$build/fuzz-$t.log"; fi
      ;;
    long)
      mkdir -p "$build/corpus/$t"
      echo "== fuzz: $t for ${FUZZ_SECONDS:-120} s"
      "$bin/fuzz_$t" "${limits[@]}" -max_total_time="${FUZZ_SECONDS:-120}" -print_final_stats=1 \
        -artifact_prefix="$build/artifacts/$t-" "$build/corpus/$t" "$seeds/$t" && status=0 || status=$?
      ;;
    *) echo "usage: scripts/fuzz.sh smoke|long BUILD_DIR" >&2; exit 2 ;;
  esac
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $t failed (exit $status); reproducer in $build/artifacts/" >&2
    exit 1
  fi
done
echo "fuzz: all ${#targets[@]} targets passed"
