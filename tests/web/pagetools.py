"""What the page's tests and benchmarks share: headless Chromium through its
WebDriver (Debian's chromium and chromium-driver), a viewport of a given size,
and a page served on 127.0.0.1 or opened from its file."""
import contextlib
import functools
import http.server
import os
import pathlib
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.options import Options
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.keys import Keys


@contextlib.contextmanager
def browser(width=1366, height=768):
    options = Options()
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage", "--lang=fr",
                 "--no-first-run", "--disable-extensions", f"--window-size={width},{height}"):
        options.add_argument(flag)
    options.binary_location = "/usr/bin/chromium"
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
        yield driver
    finally:
        driver.quit()


class _Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class _Isolated(_Quiet):
    """Serves a cross-origin isolated page, whose clock reads to 5 µs rather than 100."""
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


@contextlib.contextmanager
def address(page, how):
    """The page's URL: served on 127.0.0.1 ("served"; "isolated" with a fine
    clock) or its file ("file")."""
    page = pathlib.Path(page).resolve()
    if how == "file":
        yield page.as_uri()
        return
    handler = functools.partial(_Isolated if how == "isolated" else _Quiet, directory=str(page.parent))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f"http://127.0.0.1:{server.server_address[1]}/{page.name}"
    finally:
        server.shutdown()
        server.server_close()


def wait_ready(driver, seconds=20):
    """Waits until the page's form is drawn and answers keys."""
    from selenium.webdriver.support.ui import WebDriverWait
    WebDriverWait(driver, seconds, poll_frequency=0.01).until(
        lambda d: d.execute_script("return document.documentElement.getAttribute('data-ready') === 'true'"))


KEYS = {
    "Tab": Keys.TAB, "Enter": Keys.RETURN, "KeypadEnter": Keys.ENTER, "Space": Keys.SPACE,
    "Left": Keys.LEFT, "Right": Keys.RIGHT, "Home": Keys.HOME, "End": Keys.END, "Escape": Keys.ESCAPE,
    "F2": Keys.F2, "F3": Keys.F3, "F4": Keys.F4, "Up": Keys.UP, "Down": Keys.DOWN, "<": "<", ">": ">", "=": "=",
}


def press(driver, key, ctrl=False, shift=False):
    """A key pressed and released where the focus is, as the user does."""
    chain = ActionChains(driver)
    if key == "ShiftTab":
        key, shift = "Tab", True
    if key.startswith("Ctrl"):
        key, ctrl = {"CtrlC": "c", "CtrlPlus": "=", "CtrlMinus": "-", "Ctrl0": "0"}[key], True
    if ctrl:
        chain.key_down(Keys.CONTROL)
    if shift:
        chain.key_down(Keys.SHIFT)
    chain.send_keys(KEYS.get(key, key))
    if shift:
        chain.key_up(Keys.SHIFT)
    if ctrl:
        chain.key_up(Keys.CONTROL)
    chain.perform()


def type_text(driver, text):
    """Text typed key by key where the focus is, '\\n' as Enter."""
    ActionChains(driver).send_keys(text.replace("\n", Keys.RETURN)).perform()


def click(driver, x, y):
    """A click of the mouse at a point of the viewport."""
    action = ActionBuilder(driver)
    action.pointer_action.move_to_location(int(x), int(y)).click()
    action.perform()


def wheel(driver, x, y, notches):
    """The mouse wheel turned over a point of the viewport, a notch at a time
    (120 units, toward the user where notches > 0)."""
    for _ in range(abs(notches)):
        ActionChains(driver).scroll_from_origin(ScrollOrigin.from_viewport(int(x), int(y)), 0,
                                                120 if notches > 0 else -120).perform()


def until(read, seconds=10):
    """What read() gives once it is truthy, polled; its last answer after `seconds`."""
    deadline = time.monotonic() + seconds
    value = read()
    while not value and time.monotonic() < deadline:
        time.sleep(0.05)
        value = read()
    return value
