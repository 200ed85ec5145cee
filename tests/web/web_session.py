"""A local static server for the built site and a headless Chromium looking at it."""

import contextlib
import os
import shutil
import sys
import tempfile
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import serve_site  # noqa: E402


@contextlib.contextmanager
def serve(site, on_request=None):
    """Serves the site on 127.0.0.1 at a free port; yields the address of index.html.
    `on_request(path, bytes_sent, time)` is told of every request."""
    server = serve_site.make_server(site, 0, quiet=True, on_request=on_request)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/index.html" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


HOOKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "page_hooks.js")


def add_hooks(driver):
    """Loads page_hooks.js into every page the current tab opens from now on, before the page's
    own scripts (the site itself never loads it)."""
    with open(HOOKS, encoding="utf-8") as f:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": f.read()})


def chromium_paths():
    browser = shutil.which("chromium")
    driver = shutil.which("chromedriver")
    return browser, driver


# A phone held upright, as Chromium's device list has the Pixel 7: touch, a coarse pointer.
PIXEL_7 = {
    "deviceMetrics": {"width": 412, "height": 915, "pixelRatio": 2.625, "touch": True,
                      "mobile": True},
    "userAgent": "Mozilla/5.0 (Linux; Android 13; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko)"
                 " Chrome/120.0.0.0 Mobile Safari/537.36",
}


# A small tablet, as Chromium's device list has the iPad Mini; sideways: width and height
# swapped.
IPAD_MINI = {
    "deviceMetrics": {"width": 768, "height": 1024, "pixelRatio": 2, "touch": True,
                      "mobile": True},
    "userAgent": "Mozilla/5.0 (iPad; CPU OS 13_3 like Mac OS X) AppleWebKit/605.1.15 (KHTML,"
                 " like Gecko) CriOS/87.0.4280.77 Mobile/15E148 Safari/604.1",
}
IPAD_MINI_SIDEWAYS = {
    "deviceMetrics": dict(IPAD_MINI["deviceMetrics"], width=1024, height=768),
    "userAgent": IPAD_MINI["userAgent"],
}


@contextlib.contextmanager
def browser(downloads=None, profile=None, device=None, languages=None):
    """A headless Chromium (Debian's) driven through chromedriver; `device` emulates a phone or a
    tablet (PIXEL_7); `languages` is the user's list ("de-DE,de"), as navigator.languages gives
    it."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    binary, driver = chromium_paths()
    own_profile = profile is None
    profile = profile or tempfile.mkdtemp(prefix="jkcal-web-profile-")
    options = webdriver.ChromeOptions()
    options.binary_location = binary
    arguments = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--disable-dev-shm-usage", "--mute-audio",
                 "--window-size=1280,1000", "--user-data-dir=" + profile]
    if os.geteuid() == 0:
        arguments.append("--no-sandbox")  # the sandbox refuses to run as root
    for argument in arguments:
        options.add_argument(argument)
    if device:
        options.add_experimental_option("mobileEmulation", device)
    prefs = {}
    if downloads:
        prefs.update({
            "download.default_directory": downloads,
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
        })
    if languages:
        prefs["intl.accept_languages"] = languages
    if prefs:
        options.add_experimental_option("prefs", prefs)
    service = Service(executable_path=driver, log_output=os.devnull)
    session = webdriver.Chrome(service=service, options=options)
    try:
        yield session
    finally:
        session.quit()
        if own_profile:
            shutil.rmtree(profile, ignore_errors=True)
