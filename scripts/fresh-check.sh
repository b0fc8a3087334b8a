#!/usr/bin/env bash
# Proves the README's commands on a fresh machine: makes a minimal Debian 12
# root with debootstrap (its base cached between runs), puts a clean clone of
# this repository in it, and runs there, as a new user would:
#   1. `bash scripts/run.sh`, with a display (an Xvfb of this machine), which
#      succeeds only when the window "Recherche dichotomique" appears;
#   2. the install, package and uninstall steps of the README, checking that
#      uninstalling removes what install.sh put in /usr/local and no file of
#      the installed package;
#   3. `bash scripts/web.sh`, which succeeds only when it serves the page on
#      127.0.0.1.
# With --test, runs `bash scripts/test.sh` there too. Needs root.
#   fresh-check.sh [--test]
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "fresh-check.sh needs root (debootstrap, chroot)" >&2; exit 1; }
with_tests=${1:-}
top=$PWD
. scripts/xvfb.sh

for tool in debootstrap Xvfb xdotool git; do
  command -v "$tool" >/dev/null || scripts/install-deps.sh fresh-check
done

# The Debian mirror this machine already uses.
mirror=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
         grep -E '^(deb |URIs:)' | grep -v security | head -n1 |
         sed -E 's/^deb +(\[[^]]*\] +)?//; s/^URIs: *//; s/ .*//') || true
[ -n "$mirror" ] || fail "no Debian mirror found in /etc/apt/sources.list*"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/dichotomie
base=$cache/bookworm-minbase.tar
work=$(mktemp -d /var/tmp/fresh-check.XXXXXX)
root=$work/root
mounted=()
app=
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null || true
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkdir -p "$root" "$cache"
if [ -f "$base" ]; then
  tar -xf "$base" -C "$root"
else
  echo "== debootstrap (minbase, bookworm) from $mirror"
  debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
  tar -cf "$base.part" -C "$root" . && mv "$base.part" "$base"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

bind() { mkdir -p "$root$1"; mount --bind "$1" "$root$1"; mounted+=("$root$1"); }
mount -t proc proc "$root/proc"; mounted+=("$root/proc")
bind /dev
bind /dev/pts
start_xvfb "$work/xvfb.log"
bind /tmp/.X11-unix

git clone -q "$top" "$root/root/dichotomie"
in_root() { chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin TERM=dumb \
  DISPLAY="$DISPLAY" LANG=C.UTF-8 bash -c "cd /root/dichotomie && $1"; }

echo "== the README's run command, in the fresh root"
start=$(date +%s)
in_root "bash scripts/run.sh" >"$work/run.log" 2>&1 &
app=$!
window=
# The bound leaves room for apt to install the build's packages in the root.
while kill -0 "$app" 2>/dev/null && [ $(($(date +%s) - start)) -lt 1500 ]; do
  window=$(xdotool search --onlyvisible --name '^Recherche dichotomique$' 2>/dev/null | head -n1) && [ -n "$window" ] && break
  sleep 2
done
[ -n "$window" ] || { tail -30 "$work/run.log"; fail "the window did not appear"; }
echo "the window appeared after $(($(date +%s) - start)) s"
xdotool windowkill "$window" 2>/dev/null || true  # the program ends when its display connection does
wait "$app" 2>/dev/null || true
app=

echo "== install, package, uninstall"
in_root '
  set -euo pipefail
  find /usr/local | LC_ALL=C sort >/tmp/before-install
  bash scripts/install.sh /usr/local >/dev/null
  [ -x /usr/local/bin/dichotomie ] || { echo "install.sh installed no program"; exit 1; }
  if ! command -v dpkg-shlibdeps >/dev/null || ! command -v file >/dev/null; then
    said=$(cpack --config build-run/CPackConfig.cmake 2>&1) && { echo "cpack made a package without dpkg-dev and file"; exit 1; }
    said=$(echo "$said" | tr -s " \n" "  ")  # as one line: CMake wraps its messages
    case $said in *"package dpkg-dev"*"apt-get install dpkg-dev file"*|*"package file"*"apt-get install dpkg-dev file"*) ;;
      *) echo "cpack, without dpkg-dev or file, said: $said"; exit 1 ;; esac
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends dpkg-dev file >/dev/null
  cpack --config build-run/CPackConfig.cmake >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ./build-run/package/dichotomie_*.deb >/dev/null
  bash scripts/uninstall.sh /usr/local >/dev/null 2>&1
  [ ! -e /usr/local/bin/dichotomie ] || { echo "uninstall.sh left /usr/local/bin/dichotomie"; exit 1; }
  left=$(find /usr/local | LC_ALL=C sort | LC_ALL=C comm -13 /tmp/before-install -)
  [ -z "$left" ] || { echo "uninstall.sh left: $left"; exit 1; }
  changed=$(dpkg -V dichotomie) || true
  [ -z "$changed" ] || { echo "uninstall.sh touched the package: $changed"; exit 1; }
  apt-get remove -y -qq dichotomie >/dev/null
' || fail "install, package and uninstall"
echo "install.sh, cpack, the package and uninstall.sh work together"

echo "== the README's web command, in the fresh root"
start=$(date +%s)
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
setsid bash -c "$(declare -f in_root); root=$root; in_root 'bash scripts/web.sh $port'" >"$work/web.log" 2>&1 &
web=$!
served=
while kill -0 "$web" 2>/dev/null && [ $(($(date +%s) - start)) -lt 1500 ]; do
  served=$(python3 -c "import urllib.request as u; print(u.urlopen('http://127.0.0.1:$port/dichotomie.html', timeout=5).read().decode())" 2>/dev/null | grep -c '<title>Recherche dichotomique</title>') && break
  sleep 3
done
kill -- -"$web" 2>/dev/null || true
wait "$web" 2>/dev/null || true
[ "${served:-0}" -ge 1 ] || { tail -30 "$work/web.log"; fail "scripts/web.sh served no page"; }
echo "the page was served after $(($(date +%s) - start)) s"

if [ "$with_tests" = --test ]; then
  echo "== the README's test command, in the fresh root"
  start=$(date +%s)
  in_root "CI=true bash scripts/test.sh" >"$work/test.log" 2>&1 || { tail -40 "$work/test.log"; fail "scripts/test.sh"; }
  grep -E "tests passed" "$work/test.log"
  echo "scripts/test.sh passed in $(($(date +%s) - start)) s"
fi
echo "1 passed, 0 failed"
