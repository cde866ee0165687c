#!/usr/bin/env bash
# Measures verbel-app's other-apps screen in a window, whole process, with
# its network at the tests' loopback HTTPS server (tests/support): the time
# from the release of the press that passes the parental gate to the page
# seen in the web view on the X screen, and the resident memory of the app
# and of the web engine's processes, on the home screen and then with the
# web view open.
#
#   scripts/with-x.sh scripts/web-view-figures.sh [--runs N] [BUILD_DIR]
#
# Each run starts the server and the app afresh (iPad profile, a fresh data
# folder: the form is shown), waits for the home screen, presses "Nos apps"
# and holds the gate 2.3 s with xdotool, then reads a small patch of the
# page's store link (import) every few tens of milliseconds until it shows;
# the time is taken just before the release and just before the grab that
# first sees the page, so it is a bound from above by one grab (printed).
# It also notes when the trace file first names the screen ("VerbelRecit:
# screen moreApps": the gate's probe answered, the screen made). Memory:
# VmRSS (/proc/PID/status) and Pss (/proc/PID/smaps_rollup, shared pages
# shared out) of the app and, summed, of its descendants (WebKit's web and
# network processes), 3 s after the page shows.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=5
if [ "${1:-}" = "--runs" ]; then runs="$2"; shift 2; fi
build="${1:-build}"
if [ -z "${DISPLAY:-}" ]; then
  echo "usage: scripts/with-x.sh scripts/web-view-figures.sh [--runs N] [BUILD_DIR]" >&2
  exit 2
fi
for tool in xdotool import xwininfo python3 openssl; do
  command -v "$tool" >/dev/null || { echo "web-view-figures: $tool is missing" >&2; exit 2; }
done

work="$(mktemp -d)"
server_pid=""
app_pid=""
cleanup() {
  # Only what this script started, by its process id.
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

now() { date +%s.%N; }
ms() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.0f", (b - a) * 1000 }'; } # from $1 to $2, in ms
# Waits until the command succeeds, $1 seconds at most.
wait_for() {
  local limit="$1"; shift
  local end=$(( $(date +%s) + limit ))
  until "$@"; do
    [ "$(date +%s)" -lt "$end" ] || return 1
    sleep 0.05
  done
}
rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }
# The proportional set: shared pages counted once across the processes.
pss_kb() { awk '/^Pss:/ { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo 0; }
descendants() {
  local parent="$1" child
  for child in $(ps -o pid= --ppid "$parent"); do
    echo "$child"
    descendants "$child"
  done
}
engine_kb() { # $1: rss_kb or pss_kb, $2: the app's pid
  local total=0 p
  for p in $(descendants "$2"); do total=$(( total + $($1 "$p") )); done
  echo "$total"
}
client_origin() { # the app window's inside, "X Y"
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}
traced() { grep -qxF "$1" "$work/trace.txt" 2>/dev/null; }

echo "run  release to screen / to page (ms)  one grab (ms)  app RSS home / page (MB)  app PSS page (MB)  engine RSS / PSS (MB)  engine processes"
for run in $(seq "$runs"); do
  rm -rf "$work/ca" "$work/data" "$work/trace.txt"
  bash tests/support/make-test-ca.sh "$work/ca"
  python3 tests/support/loopback-https-server.py "$work/ca" &
  server_pid=$!
  wait_for 10 test -s "$work/ca/port"
  base="https://127.0.0.1:$(cat "$work/ca/port")/"

  SDL_AUDIODRIVER=dummy XDG_DATA_HOME="$work/data" "$build/bin/verbel-app" --device ios-tablet \
    --probe-url "${base}probe" --ca-file "$work/ca/ca.pem" --other-apps-url "$base" \
    --newsletter-url "${base}newsletter/success/" --no-open --trace-file "$work/trace.txt" >/dev/null 2>&1 &
  app_pid=$!
  wait_for 60 traced "VerbelRecit: screen home shown"
  sleep 2
  window="$(xdotool search --onlyvisible --pid "$app_pid" --name . | head -1)"
  read -r ox oy < <(client_origin "$window")
  home_rss="$(rss_kb "$app_pid")"

  xdotool mousemove $(( ox + 150 )) $(( oy + 58 )) click 1
  sleep 0.3
  xdotool mousemove $(( ox + 512 )) $(( oy + 400 )) mousedown 1
  sleep 2.3
  t0="$(now)"
  xdotool mouseup 1

  # The top of the store link, above its text (the page in the view at (0, 190) of the app).
  patch="40x10+$(( ox + 492 ))+$(( oy + 296 ))"
  shown=""
  screen=""
  grab_ms=0
  for _ in $(seq 600); do
    t="$(now)"
    pink="$(import -window root -crop "$patch" -depth 8 txt:- 2>/dev/null | grep -ci '#FF0055' || true)"
    t_after="$(now)"
    if [ -z "$screen" ] && traced "VerbelRecit: screen moreApps"; then screen="$t"; fi
    grab_ms="$(ms "$t" "$t_after")"
    if [ "${pink:-0}" -ge 380 ]; then shown="$t"; break; fi
  done
  if [ -z "$shown" ]; then
    echo "web-view-figures: run $run: the page was not seen; the trace ends:" >&2
    tail -5 "$work/trace.txt" >&2
    exit 1
  fi
  sleep 3
  page_rss="$(rss_kb "$app_pid")"
  page_pss="$(pss_kb "$app_pid")"
  engine_rss="$(engine_kb rss_kb "$app_pid")"
  engine_pss="$(engine_kb pss_kb "$app_pid")"
  engines="$(descendants "$app_pid" | wc -l)"
  awk -v run="$run" -v screen="$(ms "$t0" "${screen:-$shown}")" -v ms="$(ms "$t0" "$shown")" -v grab="$grab_ms" \
    -v home="$home_rss" -v page="$page_rss" -v pss="$page_pss" -v erss="$engine_rss" -v epss="$engine_pss" \
    -v n="$engines" 'BEGIN { printf "%3d  %15.0f / %-17.0f  %13.0f  %12.1f / %-9.1f  %17.1f  %10.1f / %-9.1f  %16d\n",
    run, screen, ms, grab, home / 1024, page / 1024, pss / 1024, erss / 1024, epss / 1024, n }'


  kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=""
  kill "$server_pid"; wait "$server_pid" 2>/dev/null || true; server_pid=""
done
