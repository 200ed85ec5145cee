"""The headless host's key scripts, typed into the page as real key events."""

import re

from selenium.webdriver.common.keys import Keys

NAMED = {
    "enter": Keys.ENTER, "esc": Keys.ESCAPE, "bksp": Keys.BACKSPACE, "tab": Keys.TAB,
    "up": Keys.ARROW_UP, "down": Keys.ARROW_DOWN, "left": Keys.ARROW_LEFT,
    "right": Keys.ARROW_RIGHT, "home": Keys.HOME, "end": Keys.END, "pgup": Keys.PAGE_UP,
    "pgdn": Keys.PAGE_DOWN, "ins": Keys.INSERT, "del": Keys.DELETE, "prtsc": Keys.F12,
}
NAMED.update({"f%d" % n: getattr(Keys, "F%d" % n) for n in range(1, 13)})


def parse(script):
    """Steps: ("keys", text for send_keys), ("wait", ticks), ("snap", name)."""
    steps = []
    keys = ""
    position = 0
    script = script.replace("\r", "").replace("\n", "")
    while position < len(script):
        if script.startswith("{{", position):
            keys += "{"
            position += 2
            continue
        if script[position] != "{":
            keys += script[position]
            position += 1
            continue
        end = script.index("}", position)
        word = script[position + 1:end].strip()
        position = end + 1
        lower = word.lower()
        snap = re.fullmatch(r"snap\s+([A-Za-z0-9_-]+)", word, re.IGNORECASE)
        wait = re.fullmatch(r"wait\s+(\d+)", lower)
        if lower in NAMED:
            keys += NAMED[lower]
            continue
        if keys:
            steps.append(("keys", keys))
            keys = ""
        if snap:
            steps.append(("snap", snap.group(1)))
        elif wait:
            steps.append(("wait", int(wait.group(1))))
        else:
            raise ValueError("the page cannot type {%s}" % word)
    if keys:
        steps.append(("keys", keys))
    return steps
