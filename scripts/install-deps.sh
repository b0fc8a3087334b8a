#!/usr/bin/env bash
# Installs the Debian/Ubuntu packages that are missing for a given use.
#   install-deps.sh run    what building and opening the window needs
#   install-deps.sh test   that, plus what every test, fuzzer and benchmark needs
#   install-deps.sh windows   what cross-building for Windows and its tests under wine need
#   install-deps.sh web   what building and serving the page needs
#   install-deps.sh web-test   that, plus what its tests in headless Chromium need
#   install-deps.sh fresh-check   what scripts/fresh-check.sh needs
set -euo pipefail

run_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-dejavu-core)
test_packages=(clang libclang-rt-dev libgtest-dev libbenchmark-dev
               xvfb xauth xdotool x11-utils imagemagick
               dbus dbus-x11 at-spi2-core python3 python3-pyatspi gir1.2-atspi-2.0
               desktop-file-utils appstream lintian dpkg-dev file valgrind xclip python3-xlib
               libx11-dev libxdamage-dev weston qt6-wayland)

# Cross-building for Windows, and running its tests and packages under wine.
windows_packages=(cmake ninja-build g++-mingw-w64-x86-64-posix libgtest-dev wine wine64 nsis wixl msitools unzip
                  xvfb xauth xdotool xclip imagemagick python3-xlib file binutils-mingw-w64-x86-64)

# Building the page with Debian's emscripten (zopfli packs it a twentieth
# smaller); its tests run in headless Chromium through its WebDriver, which
# building and serving the page do not need.
web_packages=(cmake ninja-build emscripten python3 zopfli libgtest-dev)
web_test_packages=(chromium chromium-driver python3-selenium)

# What proving the README on a fresh Debian root needs.
fresh_packages=(debootstrap xvfb xauth xdotool git ca-certificates)

case "${1:-}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}" "${web_packages[@]}"
              "${web_test_packages[@]}" "${fresh_packages[@]}") ;;
  windows) wanted=("${windows_packages[@]}") ;;
  web) wanted=("${web_packages[@]}") ;;
  web-test) wanted=("${web_packages[@]}" "${web_test_packages[@]}") ;;
  fresh-check) wanted=("${fresh_packages[@]}") ;;
  *) echo "usage: $0 run|test|windows|web|web-test|fresh-check" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them as root:  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
