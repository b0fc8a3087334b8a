#!/usr/bin/env bash
# Lets a package replace an installed one of the same version: the upgrade it
# looks for goes up to its own version inclusive (what WiX calls
# AllowSameVersionUpgrades, which wixl does not know). Without it, two builds
# of one version would install side by side, as two entries.
#   finish-msi.sh PACKAGE.msi
set -euo pipefail
msi=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && msiinfo export "$msi" Upgrade >Upgrade.idt)
# Columns: UpgradeCode VersionMin VersionMax Language Attributes Remove ActionProperty;
# 512 is "the maximum version included".
awk -F'\t' 'BEGIN { OFS = "\t" }
  { sub(/\r$/, "") }
  NR > 3 && $7 == "WIX_UPGRADE_DETECTED" && int($5 / 512) % 2 == 0 { $5 += 512; widened = 1 }
  { printf "%s\r\n", $0 }
  END { exit !widened }' "$work/Upgrade.idt" >"$work/Upgrade.new" ||
  { echo "finish-msi.sh: no upgrade row to widen in $msi" >&2; exit 1; }
mv "$work/Upgrade.new" "$work/Upgrade.idt"
msibuild "$msi" -i "$work/Upgrade.idt"
