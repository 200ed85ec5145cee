#!/usr/bin/python3
"""The web page in a real browser (Debian's headless Chromium), against the headless host.

    browser_test.py --site build-web/site --jkcal build/jkcal [unittest options]

Each test opens the built site from a local static server in a fresh browser profile, types key
scripts as real key events and compares what the page shows, stores, prints and downloads with
what the headless host writes for the same keys. Exits 77 (skipped) when the browser, its driver
or the site is missing.
"""

import argparse
import datetime
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

SKIPPED = 77
TICK = 1 / 18.2065
SITE = None
JKCAL = None


def skip_reason():
    if not os.path.isfile(os.path.join(SITE, "index.html")):
        return "no web site at %s (make web builds it)" % SITE
    if not shutil.which("chromium") or not shutil.which("chromedriver"):
        return "chromium or chromedriver is not installed (scripts/setup.sh installs them)"
    try:
        import selenium  # noqa: F401
    except ImportError:
        return "python3-selenium is not installed (scripts/setup.sh installs it)"
    return None


def headless(script, data_dir, out_dir):
    """Runs the headless host on the script; returns the out folder."""
    script_path = os.path.join(out_dir, "keys.txt")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write(script)
    subprocess.run([JKCAL, "--headless", "--keys", script_path, "--out", out_dir,
                    "--data-dir", data_dir], check=False, capture_output=True, timeout=60)
    return out_dir


class Page:
    """One browser tab on the site."""

    def __init__(self, driver, url):
        self.driver = driver
        self.url = url
        self.hooked = set()

    def open(self):
        import web_session
        if self.driver.current_window_handle not in self.hooked:
            web_session.add_hooks(self.driver)
            self.hooked.add(self.driver.current_window_handle)
        self.driver.get(self.url)
        self.wait_for("return window.jkcalPage && jkcalPage.firstScreenAt !== null", 20)
        self.settle()

    def wait_for(self, condition, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.driver.execute_script(condition):
                return
            time.sleep(0.02)
        raise AssertionError("the page never met: " + condition)

    def value(self, expression):
        return self.driver.execute_script("return " + expression)

    def open_calendar_form(self):
        """Presses Year calendar and waits for its form, whose script may still be loading."""
        self.driver.find_element("id", "year-calendar").click()
        self.wait_for("return !document.getElementById('calendar-form').hidden")

    def settle(self):
        """Waits as the headless host's {Snap} does: the keys read, a clock tick passes."""
        reads = self.value("jkcalPage.keyWaits")
        start = time.time()
        self.wait_for("return jkcalPage.resting || jkcalPage.keyWaits >= %d ||"
                      " jkcalPage.endStatus !== null" % (reads + 2))
        time.sleep(max(0, 1.5 * TICK - (time.time() - start)))

    def type(self, keys):
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).send_keys(keys).perform()

    def run(self, script, snaps):
        """Types a key script; the canvas at each {Snap NAME} goes into snaps[NAME]."""
        import key_scripts
        for kind, value in key_scripts.parse(script):
            if kind == "keys":
                self.type(value)
            elif kind == "wait":
                self.settle()
                time.sleep(value * TICK)
            else:
                snaps[value] = self.snapshot()

    def snapshot(self):
        """The canvas at the program's next key read after a quiet tick, as {Snap} takes it."""
        self.driver.execute_script("jkcalPage.requestSnapshot()")
        self.wait_for("return jkcalPage.snapshot !== null")
        return bytes(int(c) for c in self.value("jkcalPage.snapshot"))


def outside_the_mark(pixels, expected):
    """The pixels that differ, leaving out the month page editor's mark where the page shows it
    and the snapshot does not: the editor draws the mark after each key read and takes it away
    before the next, a headless snapshot is taken at the read, and a page at rest shows the
    mark. The mark is one row of 9 pixels under a text cell (x 8c-8 .. 8c, y 8r-1)."""
    differing = [i for i, (a, b) in enumerate(zip(pixels, expected)) if a != b]
    if not differing:
        return 0
    ys = {i // 640 for i in differing}
    xs = sorted(i % 640 for i in differing)
    y = ys.pop() if len(ys) == 1 else -1
    is_mark = (len(differing) == 9 and y % 8 == 7 and xs[0] % 8 == 0 and
               xs == list(range(xs[0], xs[0] + 9)) and all(pixels[i] for i in differing))
    return 0 if is_mark else len(differing)


def snapshot(out_dir, name):
    import png_image
    width, height, lit = png_image.read_png(os.path.join(out_dir, name + ".png"))
    assert (width, height) == (640, 200), (width, height)
    return lit


class BrowserCase(unittest.TestCase):
    DEVICE = None  # a phone or tablet to emulate (web_session.PIXEL_7), or a desktop
    LANGUAGES = None  # the browser's languages ("de-DE,de"), or the browser's own

    def setUp(self):
        import web_session
        self.work = tempfile.mkdtemp(prefix="jkcal-web-test-")
        self.downloads = os.path.join(self.work, "downloads")
        os.makedirs(self.downloads)
        self.profile = os.path.join(self.work, "profile")
        self.server = web_session.serve(SITE)
        self.url = self.server.__enter__()
        self.session = web_session.browser(downloads=self.downloads, profile=self.profile,
                                           device=self.DEVICE, languages=self.LANGUAGES)
        self.driver = self.session.__enter__()
        self.page = Page(self.driver, self.url)

    def tearDown(self):
        self.session.__exit__(None, None, None)
        self.server.__exit__(None, None, None)
        shutil.rmtree(self.work, ignore_errors=True)

    def folder(self, name):
        path = os.path.join(self.work, name)
        os.makedirs(path, exist_ok=True)
        return path

    def expect_same_screens(self, script, data_dir=None, editing_page=False):
        """The page and the headless host, given the same keys, show the same pixels (the month
        page editor's mark aside where `editing_page`)."""
        data_dir = data_dir or self.folder("data")
        out = headless(script, data_dir, self.folder("out-%d" % len(os.listdir(self.work))))
        snaps = {}
        self.page.run(script, snaps)
        self.assertTrue(snaps, "the script takes no snapshot")
        for name, pixels in snaps.items():
            expected = snapshot(out, name)
            if editing_page:
                differing = outside_the_mark(pixels, expected)
            else:
                differing = sum(1 for a, b in zip(pixels, expected) if a != b)
            self.assertEqual(differing, 0, "%d pixels differ at {Snap %s}" % (differing, name))
        return out

    def stored(self, name):
        """The file as the page's storage holds it now, or None."""
        values = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "jkcalPage.storage.read('%s').then((f) => done(f ? Array.from(f) : null),"
            " (reason) => done('refused: ' + reason));" % name)
        if isinstance(values, str):
            raise AssertionError(values)
        return None if values is None else bytes(values)

    def put_record(self, name, value_js):
        """Stores any value as the named file's record, as a damaged storage might hold it."""
        error = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const r = indexedDB.open('jkcal', 1);"
            "r.onupgradeneeded = () => r.result.createObjectStore('files');"
            "r.onsuccess = () => { const t = r.result.transaction('files', 'readwrite');"
            " if (%s === undefined) t.objectStore('files').delete('%s');"
            " else t.objectStore('files').put(%s, '%s');"
            " t.oncomplete = () => { r.result.close(); done(null); };"
            " t.onabort = () => done(String(t.error)); };"
            "r.onerror = () => done(String(r.error));" % (value_js, name, value_js, name))
        self.assertIsNone(error)

    def status(self):
        return self.page.value("document.getElementById('status').textContent")

    def wait_for_download(self, pattern, seconds=10):
        deadline = time.time() + seconds
        while time.time() < deadline:
            found = [f for f in glob.glob(os.path.join(self.downloads, pattern))
                     if not f.endswith(".crdownload")]
            if found:
                time.sleep(0.1)
                return found[0]
            time.sleep(0.05)
        self.fail("no download %s in %s" % (pattern, os.listdir(self.downloads)))


class Screens(BrowserCase):
    def test_title_and_start_up_screen(self):
        self.page.open()
        self.assertEqual(self.driver.title, "J&K Calendar")
        self.expect_same_screens("{Snap start}{Right}{Snap menu}")

    def test_month_page_with_picture_and_typed_text(self):
        self.page.open()
        self.expect_same_screens("{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}"
                                 "{Snap page}Birthday{Right}{Right}Ann{Snap typed}",
                                 editing_page=True)

    def test_yearly_display_and_help_pages(self):
        self.page.open()
        self.expect_same_screens("{Down}{Enter}1987{Enter}D{Snap year1}x{Snap year2}{Enter}"
                                 "{Snap menu}{Right}{Right}{Enter}{Snap help1}x{Snap help2}x"
                                 "{Snap back}")

    def test_occasion_list(self):
        self.page.open()
        self.expect_same_screens("{Right}{Down}{Enter}{Enter}{Snap list}e1{Enter}Birthday"
                                 "{Enter}12{Enter}{Snap edited}")

    def test_text_cursor_is_drawn_over_the_canvas_not_in_it(self):
        self.page.open()
        self.expect_same_screens("{Down}{Enter}19{Snap typing}")
        self.assertTrue(self.page.value(
            "getComputedStyle(document.getElementById('cursor')).display !== 'none'"))


class Touch(BrowserCase):
    """A phone held upright: real touch events on the keys beside the screen, text inserted in
    the text field as a soft keyboard inserts it."""

    import web_session
    DEVICE = web_session.PIXEL_7

    def tap(self, selector):
        """Touches the element's middle and lifts the finger, as CDP's touch events do."""
        x, y = self.page.value(
            "(() => { const r = document.querySelector('%s').getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()" % selector)
        point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        self.page.settle()

    def tap_keys(self, *names):
        for name in names:
            self.tap('#keys [data-key="%s"]' % name)

    def test_taps_and_typed_text_reach_the_month_page_as_keys_do(self):
        script = "{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}{Snap page}"
        out = headless(script, self.folder("data"), self.folder("out"))
        self.page.open()
        self.assertTrue(self.page.value("document.body.classList.contains('keys-shown')"))
        self.assertEqual(self.page.value("document.activeElement.id"), "screen")
        width = self.page.value("document.getElementById('screen').getBoundingClientRect().width"
                                " / window.innerWidth")
        self.assertGreaterEqual(width, 0.9)
        self.tap_keys("Enter")
        # The year is a typed line: the page offers its text field by itself.
        self.assertEqual(self.page.value("document.activeElement.id"), "type")
        self.tap('#keys [data-action="type"]')
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1987"})
        self.page.settle()
        self.tap_keys("Enter", "Down", "Down", "Enter", "Enter", "Down", "Enter")
        self.assertEqual(outside_the_mark(self.page.snapshot(), snapshot(out, "page")), 0)
        # No gesture leaves the program: the screen takes no panning or zoom.
        self.assertEqual(self.page.value(
            "getComputedStyle(document.getElementById('screen')).touchAction"), "none")
        self.assertEqual(self.page.value(
            "getComputedStyle(document.documentElement).overscrollBehaviorX"), "none")

    def test_a_held_backspace_repeats_and_letters_typed_answer_the_screens(self):
        script = "{Down}{Enter}1{Bksp}{Snap empty}1987{Enter}D{Snap year}"
        out = headless(script, self.folder("data"), self.folder("out"))
        self.page.open()
        self.tap_keys("Down", "Enter")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1987"})
        self.page.settle()
        x, y = self.page.value(
            "(() => { const r = document.querySelector('#keys [data-key=\"Bksp\"]')"
            ".getBoundingClientRect(); return [r.x + r.width / 2, r.y + r.height / 2]; })()")
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(3)  # well past the delay: the repeats go on as the program takes them, however slowly
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})
        self.page.settle()
        # Held past the delay, Backspace went on until the line was empty.
        self.assertEqual(self.page.snapshot(), snapshot(out, "empty"))
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1987"})
        self.page.settle()
        self.tap_keys("Enter")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "D"})
        self.page.settle()
        self.assertEqual(self.page.snapshot(), snapshot(out, "year"))


class Beeps(BrowserCase):
    def test_a_refused_key_beeps_once(self):
        self.page.open()
        # SELECT GRAPHICS before any month is set up is refused with the beep alone.
        out = self.expect_same_screens("{Right}{Enter}{Snap refused}")
        with open(os.path.join(out, "events.jsonl")) as f:
            headless_beeps = sum(1 for line in f if '"beep"' in line)
        self.assertEqual(headless_beeps, 1)
        self.assertEqual(self.page.value("jkcalPage.beeps"), 1)
        # The key was the page's first gesture, so the tone really went to the audio output.
        self.assertEqual(self.page.value("jkcalPage.beepsSounded"), 1)


OPEN_JANUARY = "{Right}{Down}{Enter}{Enter}"
EDIT_JANUARY = OPEN_JANUARY + "e1{Enter}Birthday{Enter}12{Enter}e3{Enter}Ann, Bob{Enter}3{Enter}"


def write_yearly_event(path, name, date):
    """An iCalendar file of one yearly all-day event."""
    with open(path, "w", newline="") as f:
        f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\nBEGIN:VEVENT\r\n"
                "UID:%s\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:%s\r\nDTSTART;VALUE=DATE:%s\r\n"
                "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n" % (name, name, date))


class Storage(BrowserCase):
    def test_an_edited_list_survives_a_reload_byte_for_byte(self):
        data = self.folder("data")
        self.page.open()
        self.expect_same_screens(EDIT_JANUARY + "{Esc}n{Snap saved}", data)
        with open(os.path.join(data, "JAN"), "rb") as f:
            on_disk = f.read()
        self.assertEqual(self.stored("JAN"), on_disk)
        self.page.open()
        self.assertEqual(self.stored("JAN"), on_disk)
        self.expect_same_screens(OPEN_JANUARY + "{Snap reloaded}", data)

    def test_closing_the_tab_keeps_every_confirmed_edit(self):
        data = self.folder("data")
        headless(EDIT_JANUARY + "{Esc}n", data, self.folder("out"))
        with open(os.path.join(data, "JAN"), "rb") as f:
            on_disk = f.read()
        self.page.open()
        # The second entry's name is typed but not confirmed: it must not be kept.
        self.page.run(EDIT_JANUARY + "e5{Enter}Half", {})
        self.page.settle()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.driver.switch_to.window(first)
        self.driver.close()
        self.driver.switch_to.window(second)
        time.sleep(0.5)
        self.page.open()
        self.assertEqual(self.stored("JAN"), on_disk)

    def test_a_refused_save_keeps_the_previous_file_and_shows_the_error_screen(self):
        data = self.folder("data")
        headless(EDIT_JANUARY + "{Esc}n", data, self.folder("first"))
        with open(os.path.join(data, "JAN"), "rb") as f:
            before = f.read()
        self.page.open()
        self.page.run(EDIT_JANUARY + "{Esc}n", {})
        self.page.settle()
        self.assertEqual(self.stored("JAN"), before)
        self.driver.execute_script("""IDBObjectStore.prototype.put = function () {
            throw new DOMException('the storage is full', 'QuotaExceededError'); };""")
        snaps = {}
        self.page.run(OPEN_JANUARY + "d1{Enter}{Esc}{Snap error}", snaps)
        # The error screen is one picture whatever failed: here, as the headless host shows it
        # for a month file that ends early.
        broken = self.folder("broken")
        with open(os.path.join(broken, "JAN"), "wb") as f:
            f.write(b'"short"\r\n')
        out = headless(OPEN_JANUARY + "{Snap error}", broken, self.folder("out"))
        self.assertEqual(snaps["error"], snapshot(out, "error"))
        self.assertIn("QuotaExceededError", self.page.value(
            "document.getElementById('status').textContent"))
        self.assertEqual(self.stored("JAN"), before)
        self.page.open()
        self.assertEqual(self.stored("JAN"), before)

    def test_import_then_export_gives_the_same_bytes(self):
        hand_made = b"".join(b'"Day %d/%d"\r\n' % (n, n % 28 + 1) for n in range(1, 81))
        short = b'"only"\r\n' * 10
        jan = os.path.join(self.folder("mine"), "jan")
        with open(jan, "wb") as f:
            f.write(hand_made)
        feb = os.path.join(self.folder("mine"), "FEB")
        with open(feb, "wb") as f:
            f.write(short)
        notes = os.path.join(self.folder("mine"), "notes.txt")
        with open(notes, "wb") as f:
            f.write(hand_made)
        self.page.open()
        picker = self.driver.find_element("id", "import-picker")
        picker.send_keys("\n".join([jan, feb, notes]))
        self.page.wait_for("return jkcalPage.imports === 1")
        status = self.page.value("document.getElementById('status').textContent")
        self.assertIn("imported JAN", status)
        self.assertIn("refused FEB", status)
        self.assertIn("refused notes.txt", status)
        self.assertIsNone(self.stored("FEB"))
        self.driver.find_element("id", "export").click()
        archive = self.wait_for_download("jkcal-occasions*.zip")
        with zipfile.ZipFile(archive) as z:
            self.assertEqual(z.namelist(), ["JAN"])
            self.assertEqual(z.read("JAN"), hand_made)
        # The export goes back in as it came out.
        self.put_record("JAN", "undefined")
        self.driver.find_element("id", "import-picker").send_keys(archive)
        self.page.wait_for("return jkcalPage.imports === 2")
        self.assertIn("imported JAN", self.status())
        self.assertEqual(self.stored("JAN"), hand_made)
        # The program reads the imported file as the headless host reads the same file.
        data = self.folder("data")
        shutil.copy(jan, os.path.join(data, "JAN"))
        self.expect_same_screens(OPEN_JANUARY + "{Snap imported}", data)

    def test_an_ics_file_imports_and_exports_as_jkcal_import_and_export_do(self):
        def vevent(uid, lines):
            return "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\n%sEND:VEVENT\r\n" % (
                uid, "".join(line + "\r\n" for line in lines))
        calendar = ("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
                    + vevent("1", ["SUMMARY:Kim", "DTSTART;VALUE=DATE:19900315", "RRULE:FREQ=YEARLY"])
                    + vevent("2", ["SUMMARY:José Ñandú", "DTSTART;VALUE=DATE:19801224",
                                   "RRULE:FREQ=YEARLY"])
                    + vevent("3", ["SUMMARY:Choir", "DTSTART:20270302T190000Z",
                                   "RRULE:FREQ=WEEKLY;COUNT=4"])
                    + vevent("4", ["SUMMARY:Picnic", "DTSTART;VALUE=DATE:20270704"])
                    + vevent("5", ["SUMMARY:Nobody", "DTSTART;VALUE=DATE:20000230",
                                   "RRULE:FREQ=YEARLY"])
                    + vevent("6", ["SUMMARY:Never", "DTSTART;VALUE=DATE:20001301",
                                   "RRULE:FREQ=YEARLY"])
                    + "END:VCALENDAR\r\n")
        mine = self.folder("mine")
        ics = os.path.join(mine, "people.ics")
        with open(ics, "w", encoding="utf-8", newline="") as f:
            f.write(calendar)
        broken = os.path.join(mine, "broken.ics")
        with open(broken, "w", encoding="utf-8", newline="") as f:
            f.write(calendar.replace("END:VCALENDAR\r\n", ""))
        # What the command makes of the same file.
        native = self.folder("native")
        run = subprocess.run([JKCAL, "import", ics, "--data-dir", native], capture_output=True,
                             text=True, timeout=60)
        reports = ["added 2, already there 0, left out 2 (not yearly), 2 (not a day of its month)",
                   "added 0, already there 2, left out 2 (not yearly), 2 (not a day of its month)"]
        self.assertEqual(run.stdout, reports[0] + "\n")

        self.page.open()
        picker = self.driver.find_element("id", "import-picker")
        status = "document.getElementById('status').textContent"
        for n, (path, report) in enumerate([
                (ics, reports[0]),
                (ics, reports[1]),
                (broken, "nothing imported: broken.ics is not a usable iCalendar file: "
                         "no END:VCALENDAR")], start=1):
            picker.send_keys(path)
            self.page.wait_for("return jkcalPage.imports === %d" % n)
            self.assertIn(report, self.page.value(status))
            for month in ("MAR", "DEC"):
                with open(os.path.join(native, month), "rb") as f:
                    self.assertEqual(self.stored(month), f.read(), month)
            self.assertIsNone(self.stored("JUL"))

        self.driver.find_element("id", "export-ics").click()
        exported = self.wait_for_download("jkcal-occasions-*.ics")
        self.page.wait_for("return document.getElementById('status').textContent"
                           ".startsWith('exported 2, left out 0')")
        command = subprocess.run([JKCAL, "export", "--data-dir", native], capture_output=True,
                                 timeout=60)
        import icalendar
        def events(text):
            cal = icalendar.Calendar.from_ical(text)
            return sorted((str(e["UID"]), str(e["SUMMARY"]), e["DTSTART"].dt,
                           e["RRULE"]["FREQ"]) for e in cal.walk("VEVENT"))
        with open(exported, "rb") as f:
            from_page = events(f.read())
        self.assertEqual(from_page, events(command.stdout))
        self.assertEqual([(name, day) for _, name, day, _ in from_page],
                         [("Jos\u00e9 \u00d1and\u00fa", datetime.date(2000, 12, 24)),
                          ("Kim", datetime.date(2000, 3, 15))])


MENU_OPTIONS = ["MONTHLY CALENDAR", "SELECT GRAPHICS", "HELP SCREENS", "YEARLY CALENDAR",
                "EDIT DATABASE", "QUIT PROGRAM"]


class Access(BrowserCase):
    """What a screen reader and a keyboard without a mouse get of the page."""

    def screen_text(self):
        return self.page.value("document.getElementById('screen-text').textContent")

    def test_the_screens_text_is_read_out_and_changes_are_announced(self):
        self.page.open()
        self.page.run("{Right}", {})
        self.page.settle()
        text = self.screen_text()
        for option in MENU_OPTIONS:
            self.assertIn(option, text)
        names = set()
        for node in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]:
            name = node.get("name", {}).get("value")
            if name:
                names.add(name)
        tree = "\n".join(names)
        for option in MENU_OPTIONS:
            self.assertIn(option, tree)
        self.assertEqual(self.page.value(
            "document.getElementById('screen-said').getAttribute('aria-live')"), "polite")
        said_now = "document.getElementById('screen-said').textContent"
        self.page.wait_for("return %s.includes('MONTHLY CALENDAR')" % said_now)
        said = self.page.value(said_now)
        self.page.run("{Right}", {})
        self.page.settle()
        # Only the menu's changed row is announced, once the screen is still, not the whole
        # screen again.
        self.page.wait_for("return %s !== %s" % (said_now, repr(said)))
        now = self.page.value(said_now)
        self.assertLess(len(now.split("\n")), 3, now)
        self.page.open()
        self.page.run("{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}", {})
        self.page.settle()
        text = self.screen_text()
        self.assertIn("MARCH", text)
        self.assertIn("1987", text)
        self.assertIn("the picture", text)

    def test_tab_leads_from_the_screen_to_the_buttons_and_back_to_the_program(self):
        from selenium.webdriver.common.keys import Keys
        self.page.open()
        self.assertEqual(self.page.value("document.activeElement.id"), "screen")
        self.page.type(Keys.TAB)
        active = self.page.value("document.activeElement.id || document.activeElement.textContent")
        self.assertNotEqual(active, "screen")
        self.assertTrue(self.page.value("document.activeElement.matches(':focus-visible')"))
        # Tab by Tab to the screen dump button, and Enter presses it: not a key for the program.
        for _ in range(40):
            if self.page.value("document.activeElement.id") == "dump":
                break
            self.page.type(Keys.TAB)
        self.assertEqual(self.page.value("document.activeElement.id"), "dump")
        self.page.type(Keys.ENTER)
        self.wait_for_download("jkcal-screen-*.png")
        self.driver.find_element("id", "print-close").click()
        # The keys go to the program again.
        self.page.wait_for("return document.activeElement.id === 'screen'")
        self.expect_same_screens("{Right}{Snap menu}")


class Offline(BrowserCase):
    def test_after_one_visit_the_page_starts_with_the_server_gone(self):
        import json
        import urllib.request
        with urllib.request.urlopen(self.url) as reply:
            self.assertEqual(reply.headers["Content-Type"], "text/html; charset=utf-8")
            self.assertIn("no-cache", reply.headers["Cache-Control"])
        base = self.url.rsplit("/", 1)[0]
        with urllib.request.urlopen(base + "/manifest.webmanifest") as reply:
            self.assertTrue(reply.headers["Content-Type"].startswith("application/manifest+json"))
            manifest = json.load(reply)
        self.assertEqual(manifest["display"], "standalone")
        purposes = {(icon["sizes"], icon["purpose"]) for icon in manifest["icons"]}
        self.assertEqual(purposes, {(size, purpose) for size in ("192x192", "512x512")
                                    for purpose in ("any", "maskable")})
        import png_image  # noqa: F401
        for icon in manifest["icons"]:
            with urllib.request.urlopen(base + "/" + icon["src"]) as reply:
                data = reply.read()
            side = int(icon["sizes"].split("x")[0])
            self.assertEqual((int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")),
                             (side, side))
        with urllib.request.urlopen(base + "/favicon.ico") as reply:
            self.assertEqual(reply.status, 200)
        self.page.open()
        self.assertTrue(self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
        self.server.__exit__(None, None, None)
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        self.page.open()
        self.expect_same_screens("{Snap start}{Right}{Snap menu}")


class Faults(BrowserCase):
    def test_after_quit_program_the_screen_is_blank_and_start_again_restarts(self):
        self.page.open()
        self.page.run("{Right}{Right}{Down}{Enter}", {})
        self.page.wait_for("return jkcalPage.endStatus === 0")
        lit = self.page.value(
            "(() => { const c = document.getElementById('screen');"
            " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
            " let n = 0; for (let i = 0; i < d.length; i += 4) n += d[i] > 127; return n; })()")
        self.assertEqual(lit, 0)
        self.assertEqual(self.page.value("document.getElementById('screen-text').textContent"), "")
        restart = self.driver.find_element("id", "restart")
        self.assertTrue(restart.is_displayed())
        restart.click()
        self.page.wait_for("return window.jkcalPage && jkcalPage.firstScreenAt !== null", 20)
        self.page.settle()
        self.expect_same_screens("{Snap start}")

    def test_a_damaged_record_is_refused_with_its_reason_and_the_page_starts(self):
        broken = self.folder("broken")
        with open(os.path.join(broken, "JAN"), "wb") as f:
            f.write(b'"short"\r\n')
        out = headless(OPEN_JANUARY + "{Snap error}", broken, self.folder("out"))
        self.page.open()
        for value, kind in [("-1", "a number"), ("1e10", "a number"), ("'text'", "a string"),
                            ("null", "nothing"), ("({length: -1})", "an object"),
                            ("[1, 2]", "a list")]:
            self.put_record("JAN", value)
            self.page.open()
            self.assertEqual(self.page.value("jkcalPage.endStatus"), None)
            snaps = {}
            self.page.run(OPEN_JANUARY + "{Snap error}", snaps)
            self.assertEqual(snaps["error"], snapshot(out, "error"), value)
            self.assertIn("JAN in the browser's storage is not a file", self.status(), value)
            self.assertIn(kind.split()[-1], self.status(), value)

    def test_a_second_tab_opens_the_list_with_what_the_first_saved(self):
        data = self.folder("data")
        headless(EDIT_JANUARY + "{Esc}n", data, self.folder("first"))
        self.page.open()
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("tab")
        second = self.driver.current_window_handle
        self.page.open()  # tab B starts before tab A has saved
        self.driver.switch_to.window(first)
        self.page.run(EDIT_JANUARY + "{Esc}n", {})
        self.page.settle()
        self.driver.switch_to.window(second)
        self.expect_same_screens(OPEN_JANUARY + "{Snap list}", data)

    def test_two_tabs_with_the_list_open_keep_both_entries(self):
        self.page.open()
        first = self.driver.current_window_handle
        self.page.run(OPEN_JANUARY + "e1{Enter}Ann{Enter}3{Enter}", {})
        self.page.settle()
        self.driver.switch_to.new_window("tab")
        self.page.open()
        # The same entry in the other tab, saved first: its entry moves to the first free one.
        self.page.run(OPEN_JANUARY + "e1{Enter}Bob{Enter}4{Enter}{Esc}n", {})
        self.page.settle()
        self.driver.switch_to.window(first)
        self.page.run("{Esc}n", {})
        self.page.settle()
        self.assertEqual(self.stored("JAN"),
                         b'"Ann/3"\r\n"Bob/4"\r\n' + b'""\r\n' * 78)

    def test_an_ics_import_waits_for_the_lock_and_keeps_what_was_saved_meanwhile(self):
        mine = self.folder("mine")
        ics = os.path.join(mine, "birthday.ics")
        write_yearly_event(ics, "Birthday", "19900103")
        self.page.open()
        # Another save holds the month files' lock, as another tab's list does while it saves.
        self.driver.execute_script(
            "window.testRelease = null; jkcalPage.storage.lock(() => new Promise("
            "(release) => { window.testRelease = release; }));")
        self.page.wait_for("return window.testRelease !== null")
        self.driver.find_element("id", "import-picker").send_keys(ics)
        waiting = ("const done = arguments[arguments.length - 1];"
                   "navigator.locks.query().then((s) => done(s.pending.length));")
        deadline = time.time() + 10
        while self.driver.execute_async_script(waiting) == 0:
            self.assertLess(time.time(), deadline, "the import never asked for the lock")
            time.sleep(0.02)
        # What that save writes before it lets go is what the import adds to.
        self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "jkcalPage.storage.write('JAN', new TextEncoder().encode('\"Zed/9\"\\r\\n'"
            " + '\"\"\\r\\n'.repeat(79))).then(() => done(), done);")
        self.assertEqual(self.page.value("jkcalPage.imports"), 0)
        self.driver.execute_script("window.testRelease();")
        self.page.wait_for("return jkcalPage.imports === 1")
        self.assertIn("added 1, already there 0", self.status())
        self.assertEqual(self.stored("JAN"), b'"Zed/9"\r\n"Birthday/3"\r\n' + b'""\r\n' * 78)

    def test_an_ics_import_while_the_list_is_open_keeps_both(self):
        mine = self.folder("mine")
        ics = os.path.join(mine, "birthday.ics")
        write_yearly_event(ics, "Birthday", "19900103")
        self.page.open()
        first = self.driver.current_window_handle
        self.page.run(OPEN_JANUARY + "e1{Enter}Ann{Enter}5{Enter}", {})
        self.page.settle()
        # The import in this tab and in another, each while the list stays open here.
        self.driver.find_element("id", "import-picker").send_keys(ics)
        self.page.wait_for("return jkcalPage.imports === 1")
        self.assertIn("added 1, already there 0", self.status())
        self.driver.switch_to.new_window("tab")
        self.page.open()
        write_yearly_event(ics, "Cy", "19900107")
        self.driver.find_element("id", "import-picker").send_keys(ics)
        self.page.wait_for("return jkcalPage.imports === 1")
        self.driver.switch_to.window(first)
        self.page.run("{Esc}n", {})
        self.page.settle()
        # The list's edit took entry 1, where the first import had put its birthday.
        self.assertEqual(self.stored("JAN"),
                         b'"Ann/5"\r\n"Cy/7"\r\n"Birthday/3"\r\n' + b'""\r\n' * 77)

    def test_an_ics_import_is_all_or_nothing_or_names_the_months_it_changed(self):
        ics = os.path.join(self.folder("mine"), "two.ics")
        with open(ics, "w", newline="") as f:
            f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
                    "BEGIN:VEVENT\r\nUID:1\r\nSUMMARY:Ann\r\nDTSTART;VALUE=DATE:19900103\r\n"
                    "RRULE:FREQ=YEARLY\r\nEND:VEVENT\r\nBEGIN:VEVENT\r\nUID:2\r\nSUMMARY:Bob\r\n"
                    "DTSTART;VALUE=DATE:19900305\r\nRRULE:FREQ=YEARLY\r\nEND:VEVENT\r\n"
                    "END:VCALENDAR\r\n")
        self.page.open()
        # JAN is stored, then MAR is refused: JAN, which had no file, has none again.
        self.driver.execute_script("""
            const put = IDBObjectStore.prototype.put, remove = IDBObjectStore.prototype.delete;
            window.testStorage = { put, remove, puts: 0, removes: true };
            IDBObjectStore.prototype.put = function (...args) {
              if (++testStorage.puts >= 2) {
                throw new DOMException('the storage is full', 'QuotaExceededError');
              }
              return put.apply(this, args);
            };
            IDBObjectStore.prototype.delete = function (...args) {
              if (!testStorage.removes) throw new DOMException('refused', 'UnknownError');
              return remove.apply(this, args);
            };""")
        picker = self.driver.find_element("id", "import-picker")
        picker.send_keys(ics)
        self.page.wait_for("return jkcalPage.imports === 1")
        refused = "MAR could not be stored: QuotaExceededError: the storage is full"
        self.assertIn("two.ics: nothing imported: " + refused, self.status())
        self.assertIsNone(self.stored("JAN"))
        self.assertIsNone(self.stored("MAR"))
        # And where JAN cannot be taken away again either, the line says so.
        self.driver.execute_script("testStorage.puts = 0; testStorage.removes = false;")
        picker.send_keys(ics)
        self.page.wait_for("return jkcalPage.imports === 2")
        self.assertIn("two.ics: " + refused + "; JAN holds the new entries: run the same import "
                      "again to complete it", self.status())
        self.assertEqual(self.stored("JAN"), b'"Ann/3"\r\n' + b'""\r\n' * 79)
        self.assertIsNone(self.stored("MAR"))
        self.driver.execute_script("IDBObjectStore.prototype.put = testStorage.put;"
                                   "IDBObjectStore.prototype.delete = testStorage.remove;")
        picker.send_keys(ics)
        self.page.wait_for("return jkcalPage.imports === 3")
        self.assertIn("two.ics: added 1, already there 1", self.status())
        self.assertEqual(self.stored("JAN"), b'"Ann/3"\r\n' + b'""\r\n' * 79)
        self.assertEqual(self.stored("MAR"), b'"Bob/5"\r\n' + b'""\r\n' * 79)

    def test_importing_the_month_whose_list_is_open_is_refused(self):
        mine = os.path.join(self.folder("mine"), "JAN")
        with open(mine, "wb") as f:
            f.write(b"".join(b'"Day %d/%d"\r\n' % (n, n % 28 + 1) for n in range(1, 81)))
        data = self.folder("data")
        self.page.open()
        before = {}
        self.page.run(EDIT_JANUARY + "{Snap before}", before)
        self.driver.find_element("id", "import-picker").send_keys(mine)
        self.page.wait_for("return jkcalPage.imports === 1")
        self.assertIn("refused JAN: the JAN list is open", self.status())
        self.page.run("{Snap after}", before)
        self.assertEqual(before["after"], before["before"])
        # The list's own save keeps its edits, as on disk.
        self.page.run("{Esc}n", {})
        self.page.settle()
        headless(EDIT_JANUARY + "{Esc}n", data, self.folder("out"))
        with open(os.path.join(data, "JAN"), "rb") as f:
            self.assertEqual(self.stored("JAN"), f.read())
        # Once the list is closed the same import goes through.
        self.driver.find_element("id", "import-picker").send_keys(mine)
        self.page.wait_for("return jkcalPage.imports === 2")
        self.assertIn("imported JAN", self.status())


class Closing(BrowserCase):
    def test_a_closed_tab_or_window_keeps_the_confirmed_edit_20_times_in_20(self):
        data = self.folder("data")
        edit = OPEN_JANUARY + "e1{Enter}Birthday{Enter}12{Enter}"
        headless(edit + "{Esc}n", data, self.folder("out"))
        with open(os.path.join(data, "JAN"), "rb") as f:
            on_disk = f.read()
        home = self.driver.current_window_handle
        kept = 0
        for attempt in range(20):
            self.driver.switch_to.window(home)
            self.page.open()
            self.put_record("JAN", "undefined")
            self.driver.get("about:blank")
            self.driver.switch_to.new_window("tab" if attempt % 2 == 0 else "window")
            self.page.open()
            self.page.run(edit, {})
            self.page.settle()
            self.driver.close()
            self.driver.switch_to.window(home)
            self.page.open()
            if self.stored("JAN") == on_disk:
                kept += 1
            self.driver.get("about:blank")
        self.assertEqual(kept, 20)


class Printing(BrowserCase):
    def test_yearly_printout_is_a_print_page_of_66_lines(self):
        out = headless("{Down}{Enter}1987{Enter}p", self.folder("data"), self.folder("out"))
        with open(os.path.join(out, "printer.prn"), "rb") as f:
            printed = f.read().decode("cp437").split("\r\n")
        self.page.open()
        self.driver.execute_script("window.print = () => { jkcalPage.printDialogs += 1; };"
                                   "jkcalPage.printDialogs = 0;")
        self.page.run("{Down}{Enter}1987{Enter}p", {})
        self.page.wait_for("return jkcalPage.printDialogs === 1")
        sheets = self.driver.find_elements("css selector", "#print-sheets .sheet pre")
        self.assertEqual(len(sheets), 1)
        lines = self.page.value("document.querySelector('#print-sheets pre').textContent")
        lines = lines.split("\n")
        self.assertEqual(len(lines), 66)
        self.assertEqual([l.rstrip() for l in lines], [l.rstrip() for l in printed[:66]])
        self.driver.find_element("id", "print-download").click()
        raw = self.wait_for_download("jkcal-print-*.prn")
        with open(raw, "rb") as f, open(os.path.join(out, "printer.prn"), "rb") as g:
            self.assertEqual(f.read(), g.read())

    def ink(self, pdf):
        """The first page's inked columns and rows at 100 dpi: (left, top, right, bottom)."""
        base = os.path.join(self.work, "ink-%d" % len(os.listdir(self.work)))
        subprocess.run(["pdftoppm", "-r", "100", "-gray", "-f", "1", "-l", "1", "-singlefile",
                        pdf, base], check=True)
        with open(base + ".pgm", "rb") as f:
            data = f.read()
        fields = data.split(maxsplit=4)
        width, height = int(fields[1]), int(fields[2])
        pixels = fields[4][-width * height:]
        xs = [i % width for i, v in enumerate(pixels) if v < 128]
        ys = [i // width for i, v in enumerate(pixels) if v < 128]
        return min(xs), min(ys), max(xs), max(ys)

    def test_the_first_yearly_printout_has_its_ink_where_the_pdf_printer_puts_it(self):
        if not shutil.which("pdftoppm"):
            self.skipTest("pdftoppm is not installed (scripts/setup.sh installs poppler-utils)")
        pdfs = self.folder("pdf")
        script = os.path.join(self.work, "keys.txt")
        with open(script, "w") as f:
            f.write("{Down}{Enter}1987{Enter}p")
        subprocess.run([JKCAL, "--headless", "--keys", script, "--out", self.folder("out"),
                        "--data-dir", self.folder("data"), "--printer", "pdf:" + pdfs,
                        "--paper", "letter"], check=True, capture_output=True, timeout=60)
        native = glob.glob(os.path.join(pdfs, "*.pdf"))
        self.assertEqual(len(native), 1, os.listdir(pdfs))
        self.page.open()
        self.driver.execute_script("window.print = () => { jkcalPage.printDialogs += 1; };"
                                   "jkcalPage.printDialogs = 0;")
        self.page.run("{Down}{Enter}1987{Enter}p", {})
        self.page.wait_for("return jkcalPage.printDialogs === 1")
        import base64
        printed = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        page_pdf = os.path.join(self.work, "page.pdf")
        with open(page_pdf, "wb") as f:
            f.write(base64.b64decode(printed["data"]))
        expected, got = self.ink(native[0]), self.ink(page_pdf)
        for a, b in zip(expected, got):
            self.assertLessEqual(abs(a - b), 2, "ink at %s, the PDF printer's at %s"
                                 % (got, expected))

    def test_screen_dump_is_a_png_download_of_the_monitor_picture(self):
        import png_image
        out = headless("{Snap menu}", self.folder("data"), self.folder("out"))
        self.page.open()
        self.page.type("\ue03c")  # F12
        dump = self.wait_for_download("jkcal-screen-*.png")
        width, height, lit = png_image.read_png(dump)
        self.assertEqual((width, height), (1280, 960))
        screen = snapshot(out, "menu")
        expected = bytes(screen[(y * 200 // 960) * 640 + x // 2]
                         for y in range(960) for x in range(1280))
        self.assertEqual(lit, expected)
        self.assertFalse(self.page.value("document.getElementById('print-view').hidden"))


class YearCalendarCase(BrowserCase):
    """The page's year calendar against `jkcal calendar`'s pages."""

    def open_form(self):
        """The page, freshly opened, with the year calendar's form."""
        self.page.open()
        self.driver.execute_script("window.print = () => {};")
        self.page.open_calendar_form()
        return self.driver.find_element("id", "calendar-form")

    def make(self, year, first_month="1", monday=None, files=None, ics=None, lang=None):
        """Makes the calendar through the form; the language and the Monday box as the form
        proposes them unless given."""
        from selenium.webdriver.support.ui import Select
        form = self.open_form()
        for name, data in (files or {}).items():
            self.driver.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "jkcalPage.storage.write(arguments[0], new Uint8Array(arguments[1])).then(done);",
                name, list(data))
        field = form.find_element("name", "year")
        field.clear()
        field.send_keys(str(year))
        Select(form.find_element("name", "from")).select_by_value(first_month)
        if lang:
            Select(form.find_element("name", "lang")).select_by_value(lang)
        box = form.find_element("name", "monday")
        if monday is not None and box.is_selected() != monday:
            box.click()
        if files:
            form.find_element("name", "occasions").click()
        if ics:
            form.find_element("name", "ics").send_keys(ics)
        form.find_element("name", "make").click()
        self.page.wait_for("return document.querySelectorAll('#print-sheets .sheet').length >= 12"
                           " && !document.getElementById('print-view').hidden")

    def sheet_sizes(self):
        return self.page.value("Array.from(document.querySelectorAll('#print-sheets .sheet'))"
                               ".map((s) => [parseFloat(s.style.width), parseFloat(s.style.height)])")

    def month_picture(self, n):
        """The n-th month sheet's picture (from 0), 640 x 200, 1 for lit."""
        lit = self.driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            const img = document.querySelectorAll('#print-sheets .sheet img')[arguments[0]];
            img.decode().then(() => {
              const c = document.createElement('canvas');
              c.width = img.naturalWidth;
              c.height = img.naturalHeight;
              const g = c.getContext('2d');
              g.drawImage(img, 0, 0);
              const d = g.getImageData(0, 0, c.width, c.height).data;
              let out = '';
              for (let i = 0; i < d.length; i += 4) out += d[i] > 127 ? '1' : '0';
              done([c.width, c.height, out]);
            });""", n)
        self.assertEqual(lit[:2], [640, 200])
        return bytes(int(c) for c in lit[2])

    def expect_month_page(self, picture, args, env=None):
        """The picture, at the monitor's 4:3, is the PNG `jkcal month ARGS` writes."""
        import png_image
        png = os.path.join(self.work, "month.png")
        subprocess.run([JKCAL, "month"] + args + ["-o", png], check=True, timeout=60, env=env)
        width, height, lit = png_image.read_png(png)
        self.assertEqual((width, height), (1280, 960))
        expected = bytes(picture[(y * 200 // 960) * 640 + x // 2]
                         for y in range(960) for x in range(1280))
        self.assertEqual(lit, expected, "the page differs from jkcal month %s" % " ".join(args))

    def year_page_lines(self):
        lines = self.page.value("document.querySelector('#print-sheets pre').textContent")
        return [l.rstrip() for l in lines.split("\n")][:66]

    def printed_year(self, args):
        """The first 66 lines of the yearly page's printout, as `jkcal year ARGS --crlf` writes
        it in the PC set."""
        printed = subprocess.run([JKCAL, "year"] + args + ["--crlf"], check=True,
                                 capture_output=True, timeout=60).stdout.decode("cp437")
        return [l.rstrip() for l in printed.split("\r\n")][:66]

    def pdf_text(self, first, last):
        """The words of the downloaded PDF's pages FIRST to LAST, one blank between them; the file
        is taken away, so that the next download is told from it."""
        pdf = self.wait_for_download("jkcal-calendar-*.pdf")
        text = subprocess.run(["pdftotext", "-layout", "-f", str(first), "-l", str(last), pdf,
                               "-"], check=True, capture_output=True, timeout=60).stdout.decode()
        os.remove(pdf)
        return " ".join(text.split())


class YearCalendar(YearCalendarCase):
    def test_ics_events_stand_on_the_pages_in_the_browsers_time_zone(self):
        def vevent(uid, lines):
            return "BEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20260101T000000Z\r\n%sEND:VEVENT\r\n" % (
                uid, "".join(line + "\r\n" for line in lines))
        ics = os.path.join(self.folder("mine"), "events.ics")
        with open(ics, "w", encoding="utf-8", newline="") as f:
            f.write("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n"
                    + vevent("1", ["SUMMARY:Kim", "DTSTART;VALUE=DATE:19900315", "RRULE:FREQ=YEARLY"])
                    + vevent("2", ["SUMMARY:Choir", "DTSTART:20270302T180000Z",
                                   "DTEND:20270302T200000Z", "RRULE:FREQ=WEEKLY;COUNT=4",
                                   "EXDATE:20270316T180000Z"])
                    + vevent("3", ["SUMMARY:Dentist", "DTSTART:20270310T223000Z"])
                    # A zone named with no VTIMEZONE: the browser's and libical's own zones.
                    + vevent("6", ["SUMMARY:Berlin", "DTSTART;TZID=Europe/Berlin:20270312T233000",
                                   "RRULE:FREQ=WEEKLY;COUNT=3"])
                    + vevent("4", ["SUMMARY:Trip", "DTSTART;VALUE=DATE:20270320",
                                   "DTEND;VALUE=DATE:20270322"])
                    + vevent("5", ["SUMMARY:Zoë", "DTSTART;VALUE=DATE:20270704"])
                    # On no day, not on 2 March.
                    + vevent("7", ["SUMMARY:Nobody", "DTSTART;VALUE=DATE:20270230"])
                    + "END:VCALENDAR\r\n")
        # UTC evenings are the next mornings in Tokyo.
        self.driver.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": "Asia/Tokyo"})
        self.make(2027, ics=ics)
        env = dict(os.environ, TZ="Asia/Tokyo")
        for month, design in ((3, "CLOVER"), (7, "FIRECRACKER")):
            self.expect_month_page(self.month_picture(month - 1),
                                   ["2027", str(month), "--design", design, "--ics", ics], env)

    def test_a_year_is_the_yearly_page_upright_then_twelve_month_pages_and_a_pdf(self):
        self.make(2027)
        sizes = self.sheet_sizes()
        self.assertEqual(len(sizes), 13)
        self.assertLess(sizes[0][0], sizes[0][1], "the yearly page stands upright")
        for width, height in sizes[1:]:
            self.assertGreater(width, height)
        lines = self.page.value("document.querySelector('#print-sheets pre').textContent")
        printed = subprocess.run([JKCAL, "year", "2027"], check=True, capture_output=True,
                                 timeout=60).stdout.decode("cp437").split("\n")
        self.assertEqual([l.rstrip() for l in lines.split("\n")][:66],
                         [l.rstrip() for l in printed[:66]])
        self.expect_month_page(self.month_picture(2), ["2027", "3", "--design", "CLOVER"])
        self.driver.find_element("id", "print-download").click()
        pdf = self.wait_for_download("jkcal-calendar-2027-*.pdf")
        if shutil.which("pdfinfo"):
            info = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True,
                                  timeout=60).stdout.decode()
            self.assertIn("Pages:           13", info)
            text = subprocess.run(["pdftotext", "-f", "1", "-l", "1", pdf, "-"], check=True,
                                  capture_output=True, timeout=60).stdout.decode()
            self.assertIn("JANUARY", text)
            self.assertIn("SEPTEMBER", text)

    def test_a_school_year_from_september_with_monday_weeks_and_the_stored_files(self):
        september = b"".join(b'"%s"\r\n' % (b"KIM/15" if i == 0 else b"") for i in range(80))
        data = self.folder("data")
        with open(os.path.join(data, "SEP"), "wb") as f:
            f.write(september)
        self.make(2027, first_month="9", monday=True, files={"SEP": september})
        self.assertEqual(len(self.sheet_sizes()), 12)
        self.assertEqual(self.page.value("document.querySelectorAll('#print-sheets pre').length"),
                         0, "no yearly page")
        self.expect_month_page(self.month_picture(0),
                               ["2027", "9", "--monday", "--design", "OWL", "--occasions",
                                "--data-dir", data])
        self.expect_month_page(self.month_picture(11),
                               ["2028", "8", "--monday", "--design", "MOUNTAINS"])


class CalendarLanguage(YearCalendarCase):
    """The year calendar's names in the language the browser asks for, or the one chosen."""
    LANGUAGES = "de-DE,de,en-US,en"

    def test_the_browsers_german_is_proposed_and_english_can_be_chosen(self):
        from selenium.webdriver.support.ui import Select
        if not shutil.which("pdftotext"):
            self.skipTest("pdftotext is not installed (scripts/setup.sh installs poppler-utils)")
        form = self.open_form()
        choice = Select(form.find_element("name", "lang"))
        self.assertEqual([o.text for o in choice.options],
                         ["English", "Deutsch", "Français", "Español", "Italiano", "Nederlands",
                          "Português", "Svenska", "Dansk", "Norsk bokmål", "Suomi"])
        self.assertEqual(choice.first_selected_option.text, "Deutsch")
        monday = form.find_element("name", "monday")
        self.assertTrue(monday.is_selected(), "German weeks begin on Monday")
        # The box follows the language until the user sets it.
        choice.select_by_value("en")
        self.assertFalse(monday.is_selected())
        choice.select_by_value("fr")
        self.assertTrue(monday.is_selected())
        monday.click()
        choice.select_by_value("de")
        self.assertFalse(monday.is_selected(), "the user's Sunday is kept")

        self.make(2027)
        lines = self.year_page_lines()
        self.assertEqual(lines, self.printed_year(["2027", "--lang", "de"]))
        page = "\n".join(lines)
        for name in ("JANUAR", "MÄRZ", "DEZEMBER"):
            self.assertIn(name, page)
        self.assertTrue(lines[3].lstrip().startswith("MO  DI  MI  DO  FR  SA  SO"), lines[3])
        self.expect_month_page(self.month_picture(2), ["2027", "3", "--lang", "de", "--monday",
                                                       "--design", "CLOVER"])
        self.driver.find_element("id", "print-download").click()
        text = self.pdf_text(1, 1)
        self.assertIn("JANUAR", text)
        self.assertIn("MÄRZ", text)
        self.assertIn("MO DI MI DO FR SA SO", text)

        self.make(2027, lang="en")
        lines = self.year_page_lines()
        self.assertEqual(lines, self.printed_year(["2027"]))
        self.assertTrue(lines[3].lstrip().startswith("SUN MON TUE"), lines[3])
        self.expect_month_page(self.month_picture(2), ["2027", "3", "--design", "CLOVER"])
        self.driver.find_element("id", "print-download").click()
        text = self.pdf_text(1, 1)
        self.assertIn("JANUARY", text)
        self.assertIn("SUN MON TUE WED THU FRI SAT", text)


def main():
    global SITE, JKCAL
    parser = argparse.ArgumentParser()
    parser.add_argument("--site", required=True)
    parser.add_argument("--jkcal", required=True)
    options, rest = parser.parse_known_args()
    SITE = os.path.abspath(options.site)
    JKCAL = os.path.abspath(options.jkcal)
    reason = skip_reason()
    if reason:
        print("skipped: " + reason)
        return SKIPPED
    program = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
