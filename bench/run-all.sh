#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, then prints a table:
# the search command against a bare baseline, a press of the button as the user
# sees it, and start-up against a bare window on a virtual X server.
#   bench/run-all.sh [ROUNDS]     ROUNDS of start-up, 40 by default
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-40}
out=build-bench/results
scripts/install-deps.sh test >/dev/null
# The build's output is kept and shown when it fails.
build_log=$(mktemp)
trap 'rm -f "$build_log"' EXIT
if ! { cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DDICHOTOMIE_BENCH=ON &&
       cmake --build build-bench; } >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "bench/run-all.sh: the benchmarks did not build" >&2
  exit 1
fi
mkdir -p "$out"

build-bench/bench/bench_cherche --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out/cherche.json"
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_press --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/press.json" 2>/dev/null

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -f "$build_log"' EXIT
read -r -t 10 -u "$fd" number
DISPLAY=":$number" build-bench/bench/startup_watch "$rounds" build-bench/app/dichotomie \
  build-bench/bench/bare_window >"$out/startup.txt"

python3 - "$out" <<'PY'
import json, re, sys
out = sys.argv[1]

def medians(path):
    runs = json.load(open(path))["benchmarks"]
    return {r["run_name"]: r["real_time"] * {"ns": 1e-3, "us": 1, "ms": 1e3}[r["time_unit"]]
            for r in runs if r.get("aggregate_name") == "median"}

c = medians(f"{out}/cherche.json")
p = medians(f"{out}/press.json")
s = open(f"{out}/startup.txt").read()
ratio = float(re.search(r"median time ratio: ([\d.]+)", s).group(1))
frame = re.search(r"program ([\d.]+) ms, baseline ([\d.]+) ms", s).groups()
mem = re.search(r"program (\d+) KiB, baseline (\d+) KiB, difference ([+-]\d+) KiB", s).groups()

rows = [
    ("search command, 100 lines (no window)", f"{c['Command100Lines']:.2f} µs",
     f"{c['Command100Lines'] / c['Baseline100Lines']:.2f}× the from_chars + scan baseline", "≤ 1.5×"),
    ("text to integer, decimal / hex", f"{c['ConversionDecimal'] * 1e3:.1f} / {c['ConversionHex'] * 1e3:.1f} ns",
     f"{c['ConversionDecimal'] / c['FromCharsDecimal']:.2f}× std::from_chars", ""),
]
for shape in ("short_lines", "wrapping_lines"):
    for n in (10, 100):
        press, read = p[f"Press/{shape}/{n}"], p[f"ReadLines/{shape}/{n}"]
        rows.append((f"press, {n} {shape.replace('_', ' ')}", f"{press:.1f} µs",
                     f"{100 * read / press:.0f}% reading the memo's lines", "< 500 µs" if n == 100 else ""))
rows.append(("first press after a paste, 100 short lines", f"{p['PressAfterEdit/short_lines/100']:.1f} µs",
             "no line needs laying out", "< 500 µs"))
after, layout = p["PressAfterEdit/wrapping_lines/100"], p["LayOutAfterEdit/wrapping_lines/100"]
rows.append(("first press after a paste, 100 wrapping lines", f"{after:.1f} µs",
             f"{100 * layout / after:.0f}% in Qt laying the lines out", "< 500 µs"))
rows.append(("start-up to first frame (Xvfb)", f"{float(frame[0]):.1f} ms",
             f"{ratio:.3f}× the bare window ({float(frame[1]):.1f} ms), median of per-round ratios", "≤ 1.05×"))
rows.append(("peak memory at first frame", f"{int(mem[0]) / 1024:.1f} MiB",
             f"{int(mem[2]):+d} KiB against the bare window", "≤ +2048 KiB"))

print("| measure | median | against | goal |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
PY
