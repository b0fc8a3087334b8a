#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it as a user's system
# would: its metadata and dependencies, its files in their standard places,
# the desktop entry and AppStream metadata by their validators, and lintian.
# Also checks that `cmake --install` lays out the same files.
#   test-package.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
id=org.dichotomie.dichotomie
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

expected=(
  usr/bin/dichotomie
  usr/share/applications/$id.desktop
  usr/share/metainfo/$id.metainfo.xml
  usr/share/icons/hicolor/32x32/apps/$id.png
  usr/share/icons/hicolor/48x48/apps/$id.png
  usr/share/icons/hicolor/scalable/apps/$id.svg
  usr/share/man/man1/dichotomie.1.gz
  usr/share/doc/dichotomie/copyright
  usr/share/doc/dichotomie/changelog.gz
)

check_tree() {  # every expected file under $1, and files that validate
  local root=$1
  for f in "${expected[@]}"; do [ -f "$root/$f" ] || fail "missing $f in $2"; done
  desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "desktop entry"
  appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo"
  file "$root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q '32 x 32' || fail "32x32 icon size"
  file "$root/usr/share/icons/hicolor/48x48/apps/$id.png" | grep -q '48 x 48' || fail "48x48 icon size"
  grep -q '^Icon='"$id"'$' "$root/usr/share/applications/$id.desktop" || fail "desktop entry names another icon"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo launches another desktop entry"
}

echo "== cmake --install"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
check_tree "$work/installed" "the installed tree"

echo "== cpack"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
deb=$(ls "$build"/package/dichotomie_*.deb)
dpkg-deb -I "$deb"

[ "$(dpkg-deb -f "$deb" Package)" = dichotomie ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  grep -q "\b$lib\b" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
dpkg-deb -x "$deb" "$work/deb"
check_tree "$work/deb" "the package"
file "$work/deb/usr/bin/dichotomie" | grep -q 'stripped' || fail "binary not stripped"
file "$work/deb/usr/bin/dichotomie" | grep -q 'not stripped' && fail "binary not stripped"
# Only the expected files and the folders holding them.
extra=$(cd "$work/deb" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || fail "unexpected files in the package: $extra"
readelf -d "$work/deb/usr/bin/dichotomie" | grep -qE 'R(UN)?PATH' && fail "the installed binary carries a run path"

echo "== cpack when the tools that find dependencies do not work"
# Stand-ins for file and dpkg-shlibdeps that find nothing, as when they are
# missing: cpack must fail, naming them, and leave no package behind.
mkdir "$work/bin"
printf '#!/bin/sh\nexit 0\n' >"$work/bin/file"
printf '#!/bin/sh\nexit 2\n' >"$work/bin/dpkg-shlibdeps"
chmod +x "$work/bin/file" "$work/bin/dpkg-shlibdeps"
rm -rf "$build/package"
if (cd "$build" && PATH="$work/bin:$PATH" cpack -G DEB --config CPackConfig.cmake) >"$work/cpack.log" 2>&1; then
  fail "cpack made a package without dpkg-shlibdeps and file"
fi
grep -q "dpkg-dev" "$work/cpack.log" || fail "cpack's failure does not name what is missing"
ls "$build"/package/dichotomie_*.deb >/dev/null 2>&1 && fail "a package without dependencies was left behind"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)  # the good one back, for what follows

echo "== lintian"
lintian --allow-root --fail-on error --display-info "$deb" | tee "$work/lintian.txt"
echo "1 passed, 0 failed"
