#!/usr/bin/python3
"""Time from navigation to the first result in headless Chromium: the page
against a bare page with two input lines whose script writes the engine's
own arithmetic into the second, loaded in alternation. Before each load a
script is set to run in the new document, which types 12.5*4 into the first
line as soon as the document is parsed and notes the moment the second
line shows 50, from the navigation's start. Also the time from pasting 10 MB
into the input line to the painted result, in both. Prints the medians.

Usage: web_load.py PAGE.html [LOADS]
"""
import pathlib
import statistics
import sys
import tempfile

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "web" / "tests"))
from browser import start_chromium  # noqa: E402

BARE_PAGE = """<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>bare</title></head><body>
<input id="edit1"> <input id="edit2" readonly>
<script>
const input = document.getElementById('edit1');
input.addEventListener('input', () => {
  const [left, right] = input.value.split('*');
  const value = Number(left) * Number(right);
  if (!Number.isNaN(value)) document.getElementById('edit2').value = value.toPrecision(15).replace(/\\.?0+$/, '');
});
</script></body></html>
"""

# Types into the first line once the document is parsed, and notes when the
# second line shows the result (polled at every frame).
FIRST_RESULT = """
document.addEventListener('DOMContentLoaded', () => {
  const input = document.getElementById('edit1');
  input.value = '12.5*4';
  input.dispatchEvent(new Event('input'));
  const poll = () => {
    if (document.getElementById('edit2').value === '50') window.firstResult = performance.now();
    else requestAnimationFrame(poll);
  };
  poll();
});
"""

PASTE = """
const [size, done] = arguments;
const input = document.getElementById('edit1');
const output = document.getElementById('edit2');
output.value = '';
const text = '12.5*4' + ' '.repeat(size);
const start = performance.now();
input.setRangeText(text, 0, input.value.length, 'end');
input.dispatchEvent(new Event('input'));
requestAnimationFrame(() => setTimeout(() => done([output.value, performance.now() - start]), 0));
"""


def main():
    page = pathlib.Path(sys.argv[1]).resolve()
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    work = pathlib.Path(tempfile.mkdtemp(prefix="duocalc-load-"))
    bare = work / "bare.html"
    bare.write_text(BARE_PAGE)
    driver = start_chromium("en-US", work / "profile")
    try:
        driver.execute_cdp_cmd("Page.enable", {})
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": FIRST_RESULT})
        times = {page: [], bare: []}
        pastes = {page: [], bare: []}
        for load in range(loads + 1):
            for url in ([page, bare] if load % 2 else [bare, page]):
                driver.get(url.as_uri())
                driver.set_script_timeout(60)
                first = driver.execute_async_script("""
                    const done = arguments[0];
                    const wait = () => window.firstResult ? done(window.firstResult) : setTimeout(wait, 5);
                    wait();""")
                if load > 0:  # the first round warms the caches
                    times[url].append(first)
                if load < 3:
                    result, elapsed = driver.execute_async_script(PASTE, 10 * 1024 * 1024)
                    if result != "50":
                        raise SystemExit(f"{url}: the 10 MB paste gave {result!r}")
                    pastes[url].append(elapsed)
    finally:
        driver.quit()
    page_ms, bare_ms = statistics.median(times[page]), statistics.median(times[bare])
    print(f"navigation to first result, median of {loads} loads: page {page_ms:.1f} ms, "
          f"bare page {bare_ms:.1f} ms, ratio {page_ms / bare_ms:.2f} (goal <= 2)")
    page_paste, bare_paste = statistics.median(pastes[page]), statistics.median(pastes[bare])
    print(f"10 MB paste to painted result, median of 3: page {page_paste:.0f} ms, "
          f"bare page {bare_paste:.0f} ms, ratio {page_paste / bare_paste:.2f}")


if __name__ == "__main__":
    main()
