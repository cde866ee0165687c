#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the app need.
# Idempotent: asks dpkg first and only calls apt-get when something is missing.
# With --fuzz, also what the fuzz targets need (`make fuzz`): clang and its
# runtime libraries, libFuzzer among them.
set -euo pipefail

PACKAGES=(
  # toolchain
  g++ cmake ninja-build make pkg-config git
  # tests and benchmarks
  libgtest-dev libbenchmark-dev libpoppler-glib-dev
  # platform libraries
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev
  libpugixml-dev libsndfile1-dev libsoxr-dev libjpeg62-turbo-dev
  libavformat-dev libavcodec-dev libswscale-dev libswresample-dev libavutil-dev
  libgtk-3-dev
  # the embedded web view (WebKitGTK on GTK 3)
  libwebkit2gtk-4.1-dev
  # HTTP client (HTTPS through OpenSSL) and the JSON reader
  libcurl4-openssl-dev nlohmann-json3-dev
  # the window tests read the X server's cursor
  libx11-dev libxfixes-dev
  # the network tests' loopback HTTPS server and its throw-away authority
  python3 openssl
  # real-window tests (scripts/with-x.sh): a virtual X server, a window
  # manager, input and window queries, screenshots
  xvfb openbox xdotool x11-utils x11-apps imagemagick
  # a decimal-comma locale (fr_FR.UTF-8), under which the tests read data numbers
  locales
  # fonts that the font description files name
  fonts-dejavu-core fonts-liberation2 fonts-comic-neue
)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES+=(clang libclang-rt-14-dev)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -ne 0 ]; then
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -q
  $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qiE '^fr_FR\.utf-?8$'; then
  echo "install-deps: making the locale fr_FR.UTF-8"
  $SUDO localedef -i fr_FR -f UTF-8 fr_FR.UTF-8
fi
