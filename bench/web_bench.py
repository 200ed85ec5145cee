#!/usr/bin/python3
"""The web page's figures, measured in Debian's headless Chromium on this machine.

    make web && bench/web_bench.py [build-web [first-visit]]

- first visit: a fresh profile on a slow phone's line (400 ms latency, 50 kB/s down and up, the
  processor 4 times slower) through the compressing server: the time to the first screen, what
  was sent, any file fetched twice and when ical.js came (the median of 3 visits);
  `web_bench.py BUILD first-visit` measures only this;
- first screen: from the page's navigation start to the start-up screen drawn on the canvas,
  the first load of a fresh profile and the median of 5 reloads;
- key to canvas: for 100 keys typed at the year prompt (a digit, then Backspace, ...), from the
  key event to the canvas drawn, and to the next animation frame after it;
- the site's size, uncompressed and gzip-compressed (wasm + js + html + css);
- at rest: the renderer's processor use over 10 s on each screen that waits for a key, beside
  the same browser showing a plain text file, with the program's waits and drawings a second;
- ASYNCIFY: the program's size and start-up drawing time without it (built once into
  build-web-noasync; that build stops at its first wait, after drawing the start-up screen).
"""

import gzip
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, os.path.join(ROOT, "tests", "web"))
import web_session  # noqa: E402



def site_files(site):
    """Everything the page loads: the program, the page, its style and its script modules."""
    return sorted(name for name in os.listdir(site)
                  if os.path.splitext(name)[1] in (".wasm", ".js", ".html", ".css"))


def sizes(site):
    raw = packed = 0
    for name in site_files(site):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
    return raw, packed


def wait_for(driver, condition, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if driver.execute_script(condition):
            return
        time.sleep(0.01)
    raise RuntimeError("the page never met: " + condition)


SLOW_LINE = {"offline": False, "latency": 400, "downloadThroughput": 50 * 1024,
             "uploadThroughput": 50 * 1024}


def first_visit(site):
    """One first visit on the slow line: (first screen ms, bytes sent, requests, names fetched
    twice, ical.js's arrival after the first screen in ms or None)."""
    import threading
    requests = []
    lock = threading.Lock()

    def noted(path, sent, when):
        with lock:
            requests.append((path, sent, when))

    with tempfile.TemporaryDirectory(prefix="jkcal-bench-") as profile, \
            web_session.serve(site, on_request=noted) as url, \
            web_session.browser(profile=profile) as driver:
        web_session.add_hooks(driver)
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINE)
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        driver.get(url)
        wait_for(driver, "return window.jkcalPage && jkcalPage.firstScreenAt !== null", 60)
        shown, origin = driver.execute_script(
            "return [jkcalPage.firstScreenAt, performance.timeOrigin]")
        # The service worker has taken what it keeps offline once it controls the page.
        wait_for(driver, "return navigator.serviceWorker.controller !== null", 120)
        time.sleep(1)
    names = [("/index.html" if path == "/" else path) for path, _, _ in requests]
    twice = sorted({name for name in names if names.count(name) > 1})
    ical = [when * 1000 - origin - shown for path, _, when in requests if path == "/ical.js"]
    return shown, sum(sent for _, sent, _ in requests), len(requests), twice, \
        (ical[0] if ical else None)


def report_first_visit(site):
    visits = [first_visit(site) for _ in range(3)]
    shown, sent, count, twice, ical = sorted(visits)[1]
    print("first visit (400 ms latency, 50 kB/s, processor 4x slower, gzip): first screen "
          "%.0f ms (of %s); %d requests, %d bytes sent; fetched twice: %s; ical.js %s" % (
              shown, ", ".join("%.0f" % v[0] for v in visits), count, sent,
              ", ".join(twice) or "none",
              "not fetched" if ical is None else "%+.0f ms after the first screen" % ical))


def first_screen(driver, url):
    driver.get(url)
    wait_for(driver, "return window.jkcalPage && jkcalPage.firstScreenAt !== null")
    return driver.execute_script("return [jkcalPage.firstScreenAt, jkcalPage.programStartedAt]")


# Each key's event time (the page's clock when the browser took the key) and every canvas drawing;
# the program draws from the key's own event handler, before a listener added later would run.
LATENCY_PROBE = """
window.jkcalLatency = {keys: [], shows: [], frames: []};
window.addEventListener('keydown', (e) => jkcalLatency.keys.push(e.timeStamp), true);
window.addEventListener('jkcal:screen', () => {
  jkcalLatency.shows.push(performance.now());
  requestAnimationFrame(() => jkcalLatency.frames.push(performance.now()));
});
"""


def after_each_key(keys, times):
    """For each key, the time from it to the first of `times` at or after it."""
    found = []
    for key in keys:
        later = [t for t in times if t >= key]
        if later:
            found.append(later[0] - key)
    return found


def key_latency(driver):
    from selenium.webdriver.common.action_chains import ActionChains
    from selenium.webdriver.common.keys import Keys
    ActionChains(driver).send_keys(Keys.ARROW_DOWN + Keys.ENTER).perform()
    time.sleep(0.5)
    driver.execute_script(LATENCY_PROBE)
    for i in range(100):
        ActionChains(driver).send_keys("1" if i % 2 == 0 else Keys.BACKSPACE).perform()
        time.sleep(0.04)
    time.sleep(0.3)
    probe = driver.execute_script("return jkcalLatency")
    return (after_each_key(probe["keys"], probe["shows"]),
            after_each_key(probe["keys"], probe["frames"]))


def renderer_ticks(profile):
    total = 0
    for pid in os.listdir("/proc"):
        if not pid.isdigit():
            continue
        try:
            with open("/proc/%s/cmdline" % pid, "rb") as f:
                command = f.read().decode(errors="replace")
            if "--type=renderer" not in command or profile not in command:
                continue
            with open("/proc/%s/stat" % pid) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            total += int(fields[11]) + int(fields[12])  # utime + stime
        except OSError:
            continue
    return total


def idle_cpu(driver, url, profile, wait=True):
    driver.get(url)
    if wait:
        wait_for(driver, "return window.jkcalPage && jkcalPage.firstScreenAt !== null")
    time.sleep(2)
    hertz = os.sysconf("SC_CLK_TCK")
    before, start = renderer_ticks(profile), time.time()
    time.sleep(10)
    after, end = renderer_ticks(profile), time.time()
    return (after - before) / hertz / (end - start) * 100


# Each screen that waits for a key, reached by its keys from a fresh start.
RESTING_SCREENS = [
    ("the menu", "{Right}"),
    ("the year prompt", "{Down}{Enter}"),
    ("the yearly display", "{Down}{Enter}1987{Enter}D"),
    ("a help page", "{Right}{Right}{Right}{Enter}"),
    ("the occasion list", "{Right}{Down}{Enter}{Enter}"),
    ("the month page editor", "{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}"),
]


def type_script(driver, script):
    import key_scripts
    from selenium.webdriver.common.action_chains import ActionChains
    for kind, value in key_scripts.parse(script):
        if kind == "keys":
            ActionChains(driver).send_keys(value).perform()
            time.sleep(0.3)


def resting_screen(driver, url, profile, script, seconds=10):
    """The renderer's processor use (% of one core) on the screen the keys lead to, and the
    program's key waits and canvas drawings a second meanwhile."""
    driver.get(url)
    wait_for(driver, "return window.jkcalPage && jkcalPage.firstScreenAt !== null")
    type_script(driver, script)
    time.sleep(4)  # past the start's own work (the program's optimised compile among it)
    hertz = os.sysconf("SC_CLK_TCK")
    counts = "return [jkcalPage.keyWaits, jkcalPage.screensShown]"
    (waits, shown), before, start = driver.execute_script(counts), renderer_ticks(profile), time.time()
    time.sleep(seconds)
    (waits2, shown2), after, end = driver.execute_script(counts), renderer_ticks(profile), time.time()
    span = end - start
    return ((after - before) / hertz / span * 100, (waits2 - waits) / span, (shown2 - shown) / span)


def ms(values):
    values = sorted(values)
    return "median %.1f ms, 95th %.1f ms, max %.1f ms" % (
        statistics.median(values), values[int(len(values) * 0.95) - 1], values[-1])


def without_asyncify(build):
    out = build + "-noasync"
    env = dict(os.environ, NODE_PATH=os.environ.get("NODE_PATH", "/usr/share/nodejs"))
    if not os.path.exists(os.path.join(out, "build.ninja")):
        subprocess.run(["emcmake", "cmake", "-S", os.path.join(ROOT, "src", "frontends", "web"), "-B",
                        out, "-G", "Ninja", "-DCMAKE_BUILD_TYPE=Release",
                        "-DJKCAL_WEB_ASYNCIFY=OFF"], check=True, env=env,
                       stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", out], check=True, env=env, stdout=subprocess.DEVNULL)
    return os.path.join(out, "site")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-web"))
    site = os.path.join(build, "site")
    if sys.argv[2:] == ["first-visit"]:
        report_first_visit(site)
        return
    raw, packed = sizes(site)
    wasm = os.path.getsize(os.path.join(site, "jkcal.wasm"))
    print("site: %d bytes (%.2f MB), gzip %d bytes; jkcal.wasm %d bytes" %
          (raw, raw / 1e6, packed, wasm))
    report_first_visit(site)
    with tempfile.TemporaryDirectory(prefix="jkcal-bench-") as profile, \
            web_session.serve(site) as url, \
            web_session.browser(profile=profile) as driver:
        web_session.add_hooks(driver)
        cold, started = first_screen(driver, url)
        reloads = [first_screen(driver, url) for _ in range(5)]
        print("first screen: %.0f ms cold (program started at %.0f ms); reloads: median %.0f ms"
              % (cold, started, statistics.median(r[0] for r in reloads)))
        draw = statistics.median(r[0] - r[1] for r in reloads)
        drawn, frames = key_latency(driver)
        print("key to canvas (%d keys): %s" % (len(drawn), ms(drawn)))
        print("key to the next animation frame after the drawing: %s" % ms(frames))
        plain = idle_cpu(driver, url.replace("index.html", "style.css"), profile, wait=False)
        print("at rest, the renderer's use of one core over 10 s (the same browser showing a "
              "plain text file: %.2f%%):" % plain)
        for name, script in RESTING_SCREENS:
            cpu, waits, shown = resting_screen(driver, url, profile, script)
            print("  %-22s %.2f%% (%+.2f points), %.1f key waits and %.1f drawings a second"
                  % (name + ":", cpu, cpu - plain, waits, shown))
    if os.environ.get("JKCAL_BENCH_QUICK"):
        return
    plain = without_asyncify(build)
    plain_wasm = os.path.getsize(os.path.join(plain, "jkcal.wasm"))
    with web_session.serve(plain) as url, web_session.browser() as driver:
        web_session.add_hooks(driver)
        plain_draw = statistics.median(
            a - b for a, b in (first_screen(driver, url) for _ in range(5)))
    print("ASYNCIFY: jkcal.wasm %d bytes with, %d without (+%.0f%%); start-up drawing %.1f ms "
          "with, %.1f ms without" % (wasm, plain_wasm, (wasm / plain_wasm - 1) * 100, draw,
                                     plain_draw))


if __name__ == "__main__":
    main()
