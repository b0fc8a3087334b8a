#!/usr/bin/env bash
# Builds the benchmarks (Release) and runs them all, then prints a table:
# the search command against a bare baseline, a press of the button as the user
# sees it, the step window, and start-up against a bare window on a virtual X
# server; then the Windows program's start-up under wine against a bare Win32
# window showing the same controls, both watched the same way; then the page in
# headless Chromium (bench/web-bench.py).
#   bench/run-all.sh [ROUNDS]     ROUNDS of start-up, 40 by default (half under wine)
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-40}
out=build-bench/results
scripts/install-deps.sh test >/dev/null
# The build's output is kept and shown when it fails.
build_log=$(mktemp)
trap 'rm -f "$build_log"' EXIT
if ! { cmake --preset bench && cmake --build --preset bench; } >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "bench/run-all.sh: the benchmarks did not build" >&2
  exit 1
fi
mkdir -p "$out"

build-bench/bench/bench_cherche --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out/cherche.json"
# Instructions, which a busy machine does not change: valgrind's callgrind
# counts the workloads' own runs (bench_cherche --count), one run's in the file.
for name in Command100Lines Baseline100Lines; do
  runs=$(valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/callgrind.$name" \
           build-bench/bench/bench_cherche --count="$name" 2>/dev/null)
  echo $(( $(awk '/^totals:/ { print $2 }' "$out/callgrind.$name") / runs )) >"$out/instructions.$name"
done
QT_QPA_PLATFORM=offscreen build-bench/bench/bench_press --benchmark_repetitions=5 \
  --benchmark_report_aggregates_only=true --benchmark_format=json >"$out/press.json" 2>/dev/null

. scripts/xvfb.sh
start_xvfb /dev/null
trap 'kill $xvfb 2>/dev/null || true; rm -f "$build_log"' EXIT
build-bench/bench/startup_watch "$rounds" build-bench/app/dichotomie \
  build-bench/bench/bare_window >"$out/startup.txt"

# Windows: the program and the bare Win32 window, cross-built, under wine with
# its server kept running between starts, as a Windows session keeps its own.
if ! { cmake --preset bench-windows && cmake --build --preset bench-windows; } >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "bench/run-all.sh: the Windows programs did not build" >&2
  exit 1
fi
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${XDG_CACHE_HOME:-$HOME/.cache}/dichotomie/wine-96
tests/win32/wine-run.sh cmd /c exit 0  # makes the prefix once
for name in dichotomie:app/dichotomie.exe bare_window:bench/bare_window.exe; do
  printf '#!/bin/sh\nexec wine "%s"\n' "$PWD/build-bench-win/${name#*:}" >"$out/wine-${name%%:*}"
  chmod +x "$out/wine-${name%%:*}"
done
wineserver -p
build-bench/bench/startup_watch "$(((rounds + 1) / 2))" "$out/wine-dichotomie" "$out/wine-bare_window" \
  >"$out/startup-wine.txt"
wineserver -k

# The page, as shipped (preset web), opened from disk in headless Chromium.
if ! { cmake --preset web && cmake --build --preset web --target dichotomie; } >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "bench/run-all.sh: the page did not build" >&2
  exit 1
fi
/usr/bin/python3 bench/web-bench.py build-web/app/dichotomie.html >"$out/web.json"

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
w = open(f"{out}/startup-wine.txt").read()
ratio = float(re.search(r"median time ratio: ([\d.]+)", s).group(1))
frame = re.search(r"program ([\d.]+) ms, baseline ([\d.]+) ms", s).groups()
mem = re.search(r"program (\d+) KiB, baseline (\d+) KiB, difference ([+-]\d+) KiB", s).groups()

ins = {n: int(open(f"{out}/instructions.{n}").read()) for n in ("Command100Lines", "Baseline100Lines")}
rows = [
    ("search command, 100 lines (no window)", f"{c['Command100Lines']:.2f} µs",
     f"{c['Command100Lines'] / c['Baseline100Lines']:.2f}× the from_chars + scan baseline", "≤ 1.5×"),
    ("search command, 100 lines: instructions (callgrind)", f"{ins['Command100Lines']:,}",
     f"{ins['Command100Lines'] / ins['Baseline100Lines']:.2f}× the baseline's {ins['Baseline100Lines']:,}", "≤ 1.5×"),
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
rows.append(("step window: open after a search of 100 lines", f"{p['OpenStepWindow/100'] / 1e3:.1f} ms",
             "to its first frame, offscreen", "< 50 ms"))
rows.append(("step window: one step, 100 lines", f"{p['OneStep/100'] / 1e3:.1f} ms",
             f"shown and the whole window drawn, offscreen; {p['OneStep/100'] / p['OpenStepWindow/100']:.2f}× opening it",
             "< 5 ms"))
rows.append(("press, 100 lines, step window open", f"{p['PressWithStepWindow/100']:.1f} µs",
             "until the results are written", "< 500 µs"))
rows.append(("press, 100 lines, step window playing", f"{p['PressWhilePlaying/100']:.1f} µs",
             f"until the results are written; {p['PressWhilePlaying/100'] / p['PressWithStepWindow/100']:.2f}× with it idle",
             "< 500 µs"))
rows.append(("exercise: a new one, 10 / 100 values", f"{p['NewExercise/0'] / 1e3:.1f} / {p['NewExercise/2'] / 1e3:.1f} ms",
             "drawn, its questions derived, the window filled and drawn, offscreen", "≤ 50 ms"))
bare = p["BareClipboardRead"]
rows.append(("`seq 1000000` pasted and refused: list / answer / number field",
             " / ".join(f"{p[f'PasteRefused/{k}'] / 1e3:.3f}" for k in range(3)) + " ms",
             f"{max(p[f'PasteRefused/{k}'] for k in range(3)) / bare:.3f}× a bare read of the clipboard ({bare / 1e3:.2f} ms)"
             " at the most", "≤ 0.5 s"))
rows.append(("press and step window update, 100 lines", f"{p['PressAndStepWindowUpdate/100'] / 1e3:.2f} ms",
             "the window redraws after the results", ""))
rows.append(("halving search alone, 100 entries", f"{c['Recherche100'] * 1e3:.1f} ns", "with no observer", ""))
wratio = float(re.search(r"median time ratio: ([\d.]+)", w).group(1))
wframe = re.search(r"program ([\d.]+) ms, baseline ([\d.]+) ms", w).groups()
rows.append(("Windows: start-up to first frame (wine, Xvfb)", f"{float(wframe[0]):.1f} ms",
             f"{wratio:.3f}× a bare Win32 window ({float(wframe[1]):.1f} ms)", "≤ 1.10×"))
rows.append(("peak memory at first frame", f"{int(mem[0]) / 1024:.1f} MiB",
             f"{int(mem[2]):+d} KiB against the bare window", "≤ +2048 KiB"))
web = json.load(open(f"{out}/web.json"))
rows.append(("page: ready after opening from disk (headless Chromium)", f"{web['ready_ms']:.0f} ms",
             f"{web['ready_ms'] / web['bare_ready_ms']:.1f}× a bare page's script ({web['bare_ready_ms']:.0f} ms)",
             "≤ 300 ms"))
for shape, goal in (("short", "≤ 0.5 ms"), ("wrapping", "≤ 16 ms")):
    changed, same = web[f"press_{shape}_changed_ms"], web[f"press_{shape}_same_ms"]
    rows.append((f"page: press, 100 {shape} lines, just typed / unchanged", f"{changed:.2f} / {same:.3f} ms",
                 "to the results; just typed, the lines are laid out anew", goal))

print("| measure | median | against | goal |")
print("|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
PY
