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
def serve(site):
    """Serves the site on 127.0.0.1 at a free port; yields the address of index.html."""
    server = serve_site.make_server(site, 0, quiet=True)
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


@contextlib.contextmanager
def browser(downloads=None, profile=None, device=None):
    """A headless Chromium (Debian's) driven through chromedriver; `device` emulates a phone or a
    tablet (PIXEL_7)."""
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service

    binary, driver = chromium_paths()
    own_profile = profile is None
    profile = profile or tempfile.mkdtemp(prefix="jkcal-web-profile-")
    options = webdriver.ChromeOptions()
    options.binary_location = binary
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--no-first-run", "--mute-audio",
                     "--window-size=1280,1000", "--user-data-dir=" + profile):
        options.add_argument(argument)
    if device:
        options.add_experimental_option("mobileEmulation", device)
    if downloads:
        options.add_experimental_option("prefs", {
            "download.default_directory": downloads,
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
        })
    service = Service(executable_path=driver, log_output=os.devnull)
    session = webdriver.Chrome(service=service, options=options)
    try:
        yield session
    finally:
        session.quit()
        if own_profile:
            shutil.rmtree(profile, ignore_errors=True)
