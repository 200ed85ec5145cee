#!/usr/bin/python3
"""The web page as a phone, a tablet and a keyboard user meet it, and its first visit, in a real
browser (Debian's headless Chromium), against the headless host where the screens are compared.

    phone_test.py --site build-web/site --jkcal build/jkcal [unittest options]

Uses the cases and helpers of browser_test.py. JKCAL_WEB_SHOTS=DIR keeps a screenshot of each
phone and tablet layout these tests look at in DIR. Exits 77 (skipped) when the browser, its
driver or the site is missing.
"""

import base64
import os
import struct
import sys
import tempfile
import threading
import time
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import browser_test  # noqa: E402
import web_session  # noqa: E402
from browser_test import BrowserCase, headless, outside_the_mark, snapshot  # noqa: E402

MONTH_PAGE = "{Enter}1987{Enter}{Down}{Down}{Enter}{Enter}{Down}{Enter}"


def canvas_pixels(page):
    return bytes(int(c) for c in page.value(
        "(() => { const c = document.getElementById('screen');"
        " const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        " let out = ''; for (let i = 0; i < d.length; i += 4) out += d[i] > 127 ? '1' : '0';"
        " return out; })()"))


def keep_screenshot(driver, name):
    """Saves the tab as DIR/NAME.png when JKCAL_WEB_SHOTS names a folder."""
    folder = os.environ.get("JKCAL_WEB_SHOTS")
    if not folder:
        return
    os.makedirs(folder, exist_ok=True)
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    with open(os.path.join(folder, name + ".png"), "wb") as f:
        f.write(base64.b64decode(shot["data"]))


def touch(driver, x, y, hold=0.0):
    point = {"x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1, "id": 1}
    driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                           {"type": "touchStart", "touchPoints": [point]})
    if hold:
        time.sleep(hold)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


class PhoneCase(BrowserCase):
    DEVICE = web_session.PIXEL_7

    def middle(self, selector):
        return self.page.value(
            "(() => { const r = document.querySelector('%s').getBoundingClientRect();"
            " return [r.x + r.width / 2, r.y + r.height / 2]; })()" % selector)

    def tap(self, selector):
        touch(self.driver, *self.middle(selector))
        self.page.settle()

    def tap_keys(self, *names):
        for name in names:
            self.tap('#keys [data-key="%s"]' % name)

    def focused(self):
        return self.page.value("document.activeElement.id")

    def wait_until_focused(self, wanted, seconds=5):
        self.page.wait_for("return document.activeElement.id === '%s'" % wanted, seconds)


class SoftKeyboard(PhoneCase):
    def test_a_tap_on_the_screen_brings_it_up_and_a_finished_line_puts_it_away(self):
        self.page.open()
        self.assertEqual(self.focused(), "screen")
        self.tap("#screen")
        time.sleep(0.6)
        self.assertEqual(self.focused(), "type", "a tap at the menu leaves the text field focused")
        keep_screenshot(self.driver, "pixel7-menu-typing")
        # The year is a line the program asks for: the field keeps the focus while it is typed.
        self.tap_keys("Enter")
        self.assertEqual(self.focused(), "type")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1987"})
        self.page.settle()
        self.tap_keys("Enter")
        # The month list asks for no line: the keyboard goes down.
        time.sleep(0.6)
        self.assertNotEqual(self.focused(), "type")
        self.assertEqual(self.focused(), "screen")
        # The keys typed reached the program as the headless host's do.
        out = headless("{Enter}1987{Enter}{Snap months}", self.folder("data"), self.folder("out"))
        self.assertEqual(self.page.snapshot(), snapshot(out, "months"))
        # A tap brings it up on any screen, the month list too.
        self.tap("#screen")
        self.wait_until_focused("type")

    def test_the_keyboard_goes_down_when_the_program_ends(self):
        self.page.open()
        self.tap("#screen")
        self.wait_until_focused("type")
        # QUIT PROGRAM, from a keyboard beside the phone: the keys typed into the field reach
        # the program (a touch key held longer than its delay on a busy machine would repeat).
        self.page.run("{Right}{Right}{Down}{Enter}", {})
        self.page.wait_for("return jkcalPage.endStatus === 0")
        self.assertNotEqual(self.focused(), "type")
        keep_screenshot(self.driver, "pixel7-ended")

    def test_the_hint_speaks_of_taps_on_a_touch_screen(self):
        self.page.open()
        hint = self.page.value("document.getElementById('hint').innerText")
        self.assertIn("Tap the screen", hint)
        self.assertNotIn("Tab", hint)
        keep_screenshot(self.driver, "pixel7-start")


class HeldKeys(BrowserCase):
    """A key held down on a keyboard: the system sends it again and again, marked as a repeat."""

    def key(self, kind, name, code, repeat=False):
        self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": kind, "key": name, "code": name, "windowsVirtualKeyCode": code,
            "autoRepeat": repeat})

    def test_a_held_arrow_stops_when_it_is_let_go(self):
        self.page.open()
        self.page.run(MONTH_PAGE, {})
        self.page.settle()
        start = canvas_pixels(self.page)
        self.key("keyDown", "ArrowRight", 39)
        held_until = time.time() + 2
        while time.time() < held_until:
            time.sleep(1 / 30)
            self.key("keyDown", "ArrowRight", 39, repeat=True)
        self.key("keyUp", "ArrowRight", 39)
        let_go = time.time()
        time.sleep(max(0, let_go + 0.25 - time.time()))
        after = canvas_pixels(self.page)
        self.assertNotEqual(outside_the_mark(after, start), 0, "the held arrow moved nothing")
        # From a quarter of a second after it is let go nothing moves but the blinking mark.
        while time.time() < let_go + 1.5:
            time.sleep(0.05)
            self.assertEqual(outside_the_mark(canvas_pixels(self.page), after), 0,
                             "the cursor went on %.2f s after the key was let go"
                             % (time.time() - let_go))

    def test_a_key_pressed_again_and_again_is_never_dropped(self):
        self.page.open()
        # Eight presses, not repeats, typed faster than the program takes them.
        self.expect_same_screens(MONTH_PAGE + "{Right}{Right}{Right}{Right}{Right}{Right}{Right}"
                                 "{Right}A{Snap moved}", editing_page=True)


class KeysAfterTab(BrowserCase):
    def test_keys_typed_on_a_button_go_to_the_program(self):
        from selenium.webdriver.common.keys import Keys
        self.page.open()
        self.page.type(Keys.TAB)
        self.assertNotEqual(self.page.value("document.activeElement.id"), "screen")
        self.expect_same_screens("{Down}{Down}{Snap menu}")
        self.assertEqual(self.page.value("document.activeElement.id"), "screen")
        # Shift+Tab and Tab still move among the buttons.
        self.page.type(Keys.TAB)
        first = self.page.value("document.activeElement.id")
        self.page.type(Keys.TAB)
        self.assertNotEqual(self.page.value("document.activeElement.id"), first)
        from selenium.webdriver.common.action_chains import ActionChains
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(
            Keys.SHIFT).perform()
        self.assertEqual(self.page.value("document.activeElement.id"), first)

    def test_the_year_calendars_fields_keep_their_keys(self):
        from selenium.webdriver.common.keys import Keys
        self.page.open()
        self.page.open_calendar_form()
        field = self.driver.find_element("name", "year")
        field.clear()
        field.send_keys("2031" + Keys.ARROW_UP)
        self.assertEqual(field.get_attribute("value"), "2032")
        self.assertEqual(self.page.value("document.activeElement.name"), "year")
        # The program saw none of those keys: the menu is as it started.
        self.driver.find_element("name", "cancel").click()
        self.expect_same_screens("{Snap menu}")


class PrintFits(PhoneCase):
    def expect_sheets_fit(self, name):
        self.page.wait_for("return !document.getElementById('print-view').hidden"
                           " && document.querySelectorAll('#print-sheets .sheet').length > 0")
        widths = self.page.value(
            "Array.from(document.querySelectorAll('#print-sheets .sheet'))"
            ".map((s) => s.getBoundingClientRect().right)")
        view = self.page.value("document.getElementById('print-view').clientWidth")
        for right in widths:
            self.assertLessEqual(right, view)
        self.assertLessEqual(self.page.value(
            "document.getElementById('print-view').scrollWidth"), view, "the view scrolls sideways")
        keep_screenshot(self.driver, "pixel7-" + name)

    def test_a_screen_dump_and_a_yearly_printout_fit_the_phone(self):
        self.page.open()
        self.driver.execute_script("window.print = () => {};")
        self.tap_keys("F12")
        self.expect_sheets_fit("dump")
        # Printed, the sheet keeps its paper's size.
        printed = self.driver.execute_cdp_cmd("Page.printToPDF", {"preferCSSPageSize": True})
        pdf = base64.b64decode(printed["data"])
        self.assertIn(b"/MediaBox [0 0 792 612]", pdf)
        self.tap("#print-close")
        self.tap_keys("Down", "Enter")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1987"})
        self.page.settle()
        self.tap_keys("Enter")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "p"})
        self.expect_sheets_fit("yearly-printout")


def deflated_zeros(size):
    """`size` zero bytes deflated (raw), made a piece at a time, and their CRC."""
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    piece = bytes(1 << 20)
    parts = []
    crc = 0
    for _ in range(size // len(piece)):
        parts.append(packer.compress(piece))
        crc = zlib.crc32(piece, crc)
    parts.append(packer.flush())
    return b"".join(parts), crc


def zip_of(name, packed, crc, size, told_size):
    """A ZIP archive of one deflated entry whose headers say it inflates to `told_size`."""
    name = name.encode()
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, 8, 0, 0x21, crc, len(packed),
                        told_size, len(name), 0) + name
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, 8, 0, 0x21, crc,
                          len(packed), told_size, len(name), 0, 0, 0, 0, 0, 0) + name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central),
                      len(local) + len(packed), 0)
    return local + packed + central + end


class BoundedImports(BrowserCase):
    def memory(self):
        """The program's memory and the page's script heap, in bytes."""
        heap = self.page.value("Module.HEAPU8.length")
        self.driver.execute_cdp_cmd("Performance.enable", {})
        metrics = self.driver.execute_cdp_cmd("Performance.getMetrics", {})["metrics"]
        used = next(m["value"] for m in metrics if m["name"] == "JSHeapUsedSize")
        return heap, used

    def import_files(self, paths, count):
        self.driver.find_element("id", "import-picker").send_keys("\n".join(paths))
        self.page.wait_for("return jkcalPage.imports === %d" % count, 60)
        return self.status()

    def test_a_zip_bomb_and_files_too_large_are_refused_with_the_reason(self):
        packed, crc = deflated_zeros(1 << 30)
        self.assertLess(len(packed), 1100000)
        mine = self.folder("mine")
        honest = os.path.join(mine, "honest.zip")
        lying = os.path.join(mine, "lying.zip")
        with open(honest, "wb") as f:
            f.write(zip_of("JAN", packed, crc, 1 << 30, 1 << 30))
        with open(lying, "wb") as f:
            f.write(zip_of("FEB", packed, crc, 1 << 30, 2000))
        big_month = os.path.join(mine, "MAR")
        with open(big_month, "wb") as f:
            f.write(b'"x"\r\n' * 40000)
        big_zip = os.path.join(mine, "big.zip")
        with open(big_zip, "wb") as f:
            f.write(os.urandom(5 << 20))
        big_ics = os.path.join(mine, "big.ics")
        with open(big_ics, "wb") as f:
            f.truncate(40 << 20)
        self.page.open()
        heap_before, _ = self.memory()
        status = self.import_files([honest, lying], 1)
        self.assertIn("refused honest.zip: JAN: larger than a month file can be", status)
        self.assertIn("refused lying.zip: FEB: larger than a month file can be", status)
        heap_after, script_heap = self.memory()
        self.assertEqual(heap_after, heap_before, "the program's memory grew")
        self.assertLess(script_heap, 300 << 20)
        status = self.import_files([big_month, big_zip, big_ics], 2)
        self.assertIn("refused MAR: larger than a month file can be", status)
        self.assertIn("refused big.zip: larger than an archive of month files can be", status)
        self.assertIn("big.ics: nothing imported: big.ics is not a usable iCalendar file: "
                      "larger than 32 MB", status)
        for month in ("JAN", "FEB", "MAR"):
            self.assertIsNone(self.stored(month))
        self.assertEqual(self.memory()[0], heap_before)
        # The program goes on as before.
        self.expect_same_screens("{Right}{Snap menu}")


class FirstVisit(BrowserCase):
    """A fresh profile's first visit through the compressing server."""

    def setUp(self):
        self.requests = []
        self.lock = threading.Lock()
        super().setUp()
        # The usual server, replaced by one that notes each request.
        self.server.__exit__(None, None, None)
        self.server = web_session.serve(browser_test.SITE, on_request=self.noted)
        self.url = self.server.__enter__()
        self.page = browser_test.Page(self.driver, self.url)

    def noted(self, path, sent, when):
        with self.lock:
            self.requests.append((path, sent, when))

    def test_no_file_is_fetched_twice_and_ical_js_waits_for_the_first_screen(self):
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": False, "latency": 400, "downloadThroughput": 50 * 1024,
            "uploadThroughput": 50 * 1024})
        self.driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
        self.page.open()
        first_screen = self.page.value("performance.timeOrigin + jkcalPage.firstScreenAt") / 1000
        self.assertTrue(self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker.ready.then(() => done(true), () => done(false));"))
        self.page.wait_for("return navigator.serviceWorker.controller !== null", 30)
        with self.lock:
            requests = list(self.requests)
        names = [("/index.html" if path == "/" else path) for path, _, _ in requests]
        twice = sorted({name for name in names if names.count(name) > 1})
        self.assertEqual(twice, [], "fetched twice: %s" % twice)
        site_files = {"/" + name for name in os.listdir(browser_test.SITE)} - {"/sw.js"}
        self.assertEqual(site_files - set(names), set(), "not kept for offline use")
        ical = [when for path, _, when in requests if path == "/ical.js"]
        self.assertEqual(len(ical), 1)
        self.assertGreater(ical[0], first_screen)
        # Everything that can be was sent compressed.
        sizes = {path: sent for path, sent, _ in requests}
        with open(os.path.join(browser_test.SITE, "jkcal.wasm"), "rb") as f:
            self.assertLess(sizes["/jkcal.wasm"], len(f.read()) * 0.7)


class Announcements(BrowserCase):
    def said(self):
        return self.page.value("document.getElementById('screen-said').textContent")

    def test_the_month_pages_title_stays_announced(self):
        self.page.open()
        self.page.run(MONTH_PAGE, {})
        self.page.wait_for("return document.getElementById('screen-said').textContent"
                           ".includes('MARCH')")
        shown = time.time()
        time.sleep(1.5)
        said = self.said()
        self.assertIn("MARCH", said, "1.5 s after the month page appeared")
        self.assertIn("the picture", said)
        # A cursor move changes only the blinking mark: nothing new is said.
        self.page.run("{Right}{Right}", {})
        self.page.settle()
        time.sleep(0.5)
        self.assertEqual(self.said(), said)
        self.assertLess(time.time() - shown, 10)
        # A typed letter is a real change: its line is said.
        self.page.run("Q", {})
        self.page.wait_for("return document.getElementById('screen-said').textContent !== %s"
                           % repr(said))
        self.assertIn("Q", self.said())


class SmallerPoints(BrowserCase):
    def test_the_year_calendars_form_proposes_this_year_until_september(self):
        self.page.open()
        self.page.open_calendar_form()
        month, year = self.page.value("[new Date().getMonth(), new Date().getFullYear()]")
        proposed = self.driver.find_element("name", "year").get_attribute("value")
        self.assertEqual(proposed, str(year + 1 if month >= 8 else year))

    def test_the_maskable_icon_fills_its_safe_zone(self):
        import png_image
        for side in (192, 512):
            width, height, grey = png_image.read_grey_png(
                os.path.join(browser_test.SITE, "icon-maskable-%d.png" % side))
            self.assertEqual((width, height), (side, side))
            ground = grey[0]
            inked = [i for i, v in enumerate(grey) if abs(v - ground) > 8]
            xs = [i % side for i in inked]
            ys = [i // side for i in inked]
            middle = side / 2
            reach = max(((x - middle) ** 2 + (y - middle) ** 2) ** 0.5
                        for x in (min(xs), max(xs) + 1) for y in (min(ys), max(ys) + 1))
            # The drawing's corners lie in the circle of 80% that every mask keeps, and reach
            # most of the way to it.
            self.assertLessEqual(reach, 0.4 * side)
            self.assertGreater(reach, 0.36 * side)

    def test_object_records_are_named_with_an(self):
        self.page.open()
        self.put_record("JAN", "({length: -1})")
        self.page.open()
        self.page.run("{Right}{Down}{Enter}{Enter}", {})
        self.page.wait_for("return document.getElementById('status').textContent"
                           ".includes('it holds an object')")


class TabletSideways(BrowserCase):
    DEVICE = web_session.IPAD_MINI_SIDEWAYS

    def test_every_focus_ring_stays_inside_the_viewport(self):
        from selenium.webdriver.common.keys import Keys
        self.page.open()
        keep_screenshot(self.driver, "ipad-mini-sideways")
        seen = set()
        for _ in range(40):
            ring = self.page.value(
                "(() => { const e = document.activeElement; const s = getComputedStyle(e);"
                " const r = e.getBoundingClientRect();"
                " const out = parseFloat(s.outlineOffset) + parseFloat(s.outlineWidth);"
                " return [e.id || e.textContent.trim(), s.outlineStyle, r.left - out,"
                " r.top - out, r.right + out, r.bottom + out,"
                " document.documentElement.clientWidth, document.documentElement.clientHeight,"
                " window.scrollX, window.scrollY]; })()")
            name, style, left, top, right, bottom, width, height, _, _ = ring
            if name in seen:
                break
            seen.add(name)
            if style != "none":
                self.assertGreaterEqual(left, 0, name)
                self.assertLessEqual(right, width, name)
            self.page.type(Keys.TAB)
        self.assertIn("dump", seen)


if __name__ == "__main__":
    sys.argv[0] = os.path.join(HERE, "browser_test.py")
    sys.exit(browser_test.main())
