#!/usr/bin/env bash
# Measures the share of one core that a program with a window takes: starts
# the program, waits for its window, optionally resizes or minimises it, lets
# it settle, then reads the process's user and system time from
# /proc/PID/stat (every thread) over a span of real time.
#
#   scripts/with-x.sh scripts/window-cpu.sh [--size WxH] [--minimise]
#       [--settle S] [--seconds N] [--screenshot FILE] -- CMD [ARGS...]
#
# Needs a display (scripts/with-x.sh gives one) and xdotool. Prints two
# lines: "cpu: P % of a core over N s (CMD)" and the process's peak resident
# memory from its start to the end of the span (VmHWM). With --screenshot, the screen is
# written as a PNG at the end of the span.
set -euo pipefail

size=""
minimise=0
settle=25
seconds=20
shot=""
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --minimise) minimise=1; shift ;;
    --settle) settle="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --screenshot) shot="$2"; shift 2 ;;
    --) shift; break ;;
    *) echo "window-cpu: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ $# -eq 0 ] || [ -z "${DISPLAY:-}" ]; then
  echo "usage: scripts/with-x.sh scripts/window-cpu.sh [options] -- CMD [ARGS...]" >&2
  exit 2
fi

"$@" >/dev/null 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; }
trap stop EXIT

window=""
for _ in $(seq 100); do
  window="$(xdotool search --pid "$pid" --onlyvisible --name . 2>/dev/null | head -1 || true)"
  [ -n "$window" ] && break
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "window-cpu: no window from $*" >&2
  exit 1
fi
if [ -n "$size" ]; then xdotool windowsize "$window" "${size%x*}" "${size#*x}"; fi
if [ "$minimise" = 1 ]; then xdotool windowminimize "$window"; fi

sleep "$settle"
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
hz="$(getconf CLK_TCK)"
t0="$(ticks)"
s0="$(date +%s.%N)"
sleep "$seconds"
t1="$(ticks)"
s1="$(date +%s.%N)"
hwm="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")"
if [ -n "$shot" ]; then import -window root "$shot"; fi
awk -v t="$((t1 - t0))" -v hz="$hz" -v s0="$s0" -v s1="$s1" -v cmd="$*" \
  'BEGIN { printf "cpu: %.1f %% of a core over %.1f s (%s)\n", 100 * t / hz / (s1 - s0), s1 - s0, cmd }'
awk -v kb="$hwm" 'BEGIN { printf "peak resident memory: %.1f MB since the start\n", kb / 1024 }'
