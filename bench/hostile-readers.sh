#!/usr/bin/env bash
# Whole-process runs of the programs on hostile data files, other than
# movies (bench/hostile-movies.sh): files padded with NULs to a gigabyte
# (sparse), a module data file repeating one preloaded sound, a device
# profile wider than the canvas. Prints the wall time, the peak memory, the
# exit status and the last line of stderr for each (docs/robustness.md).
# Usage: bench/hostile-readers.sh [BUILD_DIR]
set -euo pipefail
build=${1:-build}
host="$build/bin/verbel-host"
player="$build/bin/movie-view"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
gig=$((1 << 30))

run() { # name command...
    local name=$1; shift
    local status=0
    /usr/bin/time -f "%e s %M KB" -o "$dir/time" "$@" >/dev/null 2>"$dir/err" || status=$?
    printf '%-34s %-18s exit %-3s %s\n' "$name" "$(grep -v '^Command exited' "$dir/time")" "$status" "$(tail -n 1 "$dir/err" | cut -c1-150)"
}

# A copy of the bundled content, changed by `$@` (run in it).
content() { # name
    rm -rf "$dir/$1"
    cp -r content "$dir/$1"
    echo "$dir/$1"
}
pad() { truncate -s "$gig" "$1"; } # the file as it is, then NULs to 1 GB

printf '<movie><root frames="1"/></movie>\n' >"$dir/padded.movie"
pad "$dir/padded.movie"
run "movie + NULs to 1 GB" "$player" "$dir/padded.movie" --headless --frames 1

c=$(content config); pad "$c/config.xml"
run "config.xml + NULs to 1 GB" "$host" --content "$c" --headless --seconds 2
c=$(content pointer); pad "$c/DATA/REC122/REC122_00/localConfig.xml"
run "localConfig.xml + NULs to 1 GB" "$host" --content "$c" --headless --seconds 2
c=$(content data); pad "$c/DATA/REC122/REC122_00/XML_REC122_00.xml"
run "module data file + NULs to 1 GB" "$host" --content "$c" --headless --seconds 2
c=$(content font); cp "$c/fonts/Arial.font" "$c/fonts/Padded.font"; pad "$c/fonts/Padded.font"
run "font description + NULs to 1 GB" "$host" --content "$c" --headless --seconds 2

# The title page's data file with its music resource repeated: 20,000 times
# under one id (2 MB), and 1,000 times under ids of their own.
music='<Resource id="B_REC122_00_MU" src="B_REC122_00/REC122_00_MU.mp3" type="mp3" preload="true"/>'
data=DATA/REC122/REC122_00/XML_REC122_00.xml
repeat() { # file count same|ids: the copies follow the music's own line
    python3 - "$1" "$music" "$2" "$3" <<'PY'
import sys
path, line, n, mode = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4]
text = open(path, encoding="utf-8").read()
copy = lambda i: line if mode == "same" else line.replace('id="B_REC122_00_MU"', 'id="COPY%d"' % i)
open(path, "w", encoding="utf-8").write(text.replace(line, line + "".join(copy(i) for i in range(n)), 1))
PY
}
c=$(content repeat-id)
repeat "$c/$data" 20000 same
run "one sound 20,000 times, one id" "$host" --content "$c" --headless --seconds 2
c=$(content repeat-file)
repeat "$c/$data" 999 ids
run "one sound file under 1,000 ids" "$host" --content "$c" --headless --seconds 2

c=$(content device)
printf '<device version="IOS 1" os="x" width="16384" height="16384" dpi="132" resolutionX="16384" resolutionY="16384"/>\n' >"$c/devices/huge.xml"
run "device profile of 16384 pixels" "$host" --content "$c" --device huge --headless --seconds 2 --screenshot "$dir/shot.png"
