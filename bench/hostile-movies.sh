#!/usr/bin/env bash
# Whole-process runs of the headless player on the hostile movie files that
# the movie parser and MovieClip are bounded against (docs/robustness.md):
# prints the wall time, the peak memory and the player's last line for each.
# Usage: bench/hostile-movies.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
player="$build/bin/movie-view"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

shape='<shape id="A"><rect width="4" height="4" fill="#336699"/></shape>'

# Symbols placing each other four times over eleven levels (1.3 KB).
{
    echo "<movie><library>$shape"
    for i in $(seq 0 10); do
        next=$([ "$i" -lt 10 ] && echo "N$((i + 1))" || echo A)
        echo "<sprite id=\"N$i\"><place symbol=\"$next\"/><place symbol=\"$next\"/><place symbol=\"$next\"/><place symbol=\"$next\"/></sprite>"
    done
    echo '</library><root><place symbol="N0"/></root></movie>'
} >"$dir/fan-out.movie"

# One clip of 8,000 placements in scrambled depths, half of them from frame 2.
{
    echo "<movie><library>$shape<clip id=\"Many\" frames=\"3\">"
    for i in $(seq 0 7999); do
        depth=$(((i * 7919) % 8000))
        echo "<place name=\"d$depth\" symbol=\"A\" depth=\"$depth\" from=\"$((depth % 2 + 1))\" x=\"$((depth % 800))\" y=\"$((depth / 14))\"/>"
    done
    echo '</clip></library><root frames="1"><place symbol="Many"/></root></movie>'
} >"$dir/placements.movie"

# 40,000 labels (and as many go-to actions naming them).
{
    echo '<movie><root frames="40000">'
    for i in $(seq 1 40000); do echo "<label name=\"L$i\" frame=\"$i\"/><gotoAndStop frame=\"$i\" toLabel=\"L$i\"/>"; done
    echo '</root></movie>'
} >"$dir/labels.movie"

# Paths of long random curves that cross each other: the largest a shape may
# hold (1,000 steps), and one over the cap.
curves() {
    local n=$1
    echo '<movie><library><shape id="S"><path fill="#FF0000" stroke="#000000" strokeWidth="5"><moveTo x="0" y="0"/>'
    awk -v n="$n" 'BEGIN { srand(1); for (i = 0; i < n; i++) printf "<curveTo cx=\"%d\" cy=\"%d\" x=\"%d\" y=\"%d\"/>\n", rand()*800, rand()*600, rand()*800, rand()*600 }'
    echo '</path></shape></library><root frames="1"><place symbol="S"/></root></movie>'
}
curves 999 >"$dir/curves-1000.movie"
curves 50000 >"$dir/curves-50000.movie"

# A text format of one million points.
echo '<movie><library><text id="T" width="400" height="100" text="Huge"><format size="1000000"/></text></library><root frames="1"><place symbol="T"/></root></movie>' >"$dir/format-size.movie"

for m in fan-out placements labels curves-1000 curves-50000 format-size; do
    size=$(stat -c %s "$dir/$m.movie")
    out=$({ /usr/bin/time -f "TIME %e s, %M KB" "$player" "$dir/$m.movie" --root "$dir" --headless --frames 3 \
        --screenshot "$dir/$m.png"; } 2>&1 || true)
    printf '%-14s %9d bytes  %s  | %s\n' "$m" "$size" "$(grep '^TIME' <<<"$out")" "$(grep -v '^TIME' <<<"$out" | grep -v '^Command exited' | tail -1 | cut -c1-140)"
done
