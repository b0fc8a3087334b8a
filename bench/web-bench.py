#!/usr/bin/python3
"""The page's speed in headless Chromium: how long after navigation from disk
its form is drawn and answers keys, against a bare page's own script; and a
press of Cherche on 100 lines, short or wrapping, to its results, with the
list just changed (its lines laid out anew) or as it was. Prints JSON.

A page's clock is coarse (0.1 ms) unless the page is cross-origin isolated,
so the presses are timed on the page served so, its clock reading to 5 µs.

usage: web-bench.py dichotomie.html [rounds]
"""
import json
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import pagetools  # noqa: E402

BARE = """<!doctype html><html lang="fr"><head><meta charset="utf-8"><title>bare</title></head>
<body><button type="button" autofocus>Cherche</button>
<script>document.querySelector('button').focus(); performance.mark('forms-ready');
document.documentElement.setAttribute('data-ready', 'true');</script></body></html>"""

PRESS = """
const [lines, wrapping, changed, rounds] = arguments;
const q = n => document.querySelector(`[data-form='FVesk'] [data-name='${n}']`);
const memo = q('MNombres'), edit = q('ECherche'), button = q('BCherche'), from = q('EDe');
let text = '';
if (wrapping) { for (let i = 0; i < lines / 2; i++) text += '0'.repeat(30) + i + '\\n'; }
else { for (let i = 0; i < lines; i++) text += i + '\\n'; }
const texts = [text, text.slice(0, -1)];  // the same lines, with and without the last line break
edit.value = '7';
memo.value = text; memo.dispatchEvent(new Event('input'));
button.click();
const shown = Module.page.memoLines(memo).count;
const times = [];
for (let k = 0; k < rounds; k++) {
  // The list typed, and laid out as the frame after typing lays it out.
  if (changed) { memo.value = texts[k % 2]; memo.dispatchEvent(new Event('input')); memo.scrollHeight; }
  const t0 = performance.now();
  button.click();
  times.push(performance.now() - t0);
}
times.sort((x, y) => x - y);
return [times[times.length >> 1], crossOriginIsolated, shown, from.value,
        document.querySelectorAll('dialog.error[open]').length];
"""


def ready_times(driver, url, rounds):
    times = []
    for _ in range(rounds):
        driver.get(url)
        pagetools.wait_ready(driver)
        times.append(driver.execute_script("return performance.getEntriesByName('forms-ready')[0].startTime"))
    return statistics.median(times)


def main():
    page = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    results = {}
    with pagetools.browser() as driver, tempfile.TemporaryDirectory() as scratch:
        bare = pathlib.Path(scratch) / "bare.html"
        bare.write_text(BARE, encoding="utf-8")
        with pagetools.address(page, "file") as url:
            driver.get(url)
            pagetools.wait_ready(driver)  # the first opening fills the browser's caches
            results["ready_ms"] = ready_times(driver, url, rounds)
        with pagetools.address(bare, "file") as url:
            results["bare_ready_ms"] = ready_times(driver, url, rounds)
        with pagetools.address(page, "isolated") as url:
            driver.get(url)
            pagetools.wait_ready(driver)
            for shape, wrapping in (("short", False), ("wrapping", True)):
                for changed in (True, False):
                    press, isolated, shown, first, boxes = driver.execute_script(PRESS, 100, wrapping, changed, 101)
                    if shown != 100 or boxes or not isolated:
                        sys.exit(f"web-bench.py: the list shows {shown} lines, {boxes} error boxes, clock fine: {isolated}")
                    results[f"press_{shape}_{'changed' if changed else 'same'}_ms"] = press
    print(json.dumps(results, indent=1))


if __name__ == "__main__":
    main()
