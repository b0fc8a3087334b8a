#!/usr/bin/python3
"""Runs a test page (a test program built for the page, whose driver is
tests/behaviour/WebDriver.cpp) in headless Chromium, served on 127.0.0.1 or opened
from its file. The test asks for each key and click of the user's; they are
made here, with the browser's own input, while the test waits. Prints what
the page printed and exits with its result.

usage: run-page.py --served|--file page.html [--screen WIDTHxHEIGHT]
"""
import argparse
import json
import sys
import time

import pagetools


def main():
    parser = argparse.ArgumentParser()
    how = parser.add_mutually_exclusive_group(required=True)
    how.add_argument("--served", dest="how", action="store_const", const="served")
    how.add_argument("--file", dest="how", action="store_const", const="file")
    parser.add_argument("page")
    parser.add_argument("--timeout", type=float, default=240)
    parser.add_argument("--screen", default="1366x768", help="the browser's viewport")
    args = parser.parse_args()
    width, height = (int(n) for n in args.screen.split("x"))

    with pagetools.browser(width, height) as driver, pagetools.address(args.page, args.how) as url:
        driver.get(url)
        deadline = time.monotonic() + args.timeout
        printed = 0
        result = None
        while time.monotonic() < deadline:
            state = driver.execute_script(
                "return [window.bridgeDone === false ? JSON.stringify(window.bridgeRequest) : null,"
                " window.testsDone === undefined ? null : window.testsDone, (window.testOutput || []).slice(arguments[0])]",
                printed)
            request, result, output = state
            for line in output:
                print(line, flush=True)
            printed += len(output)
            if result is not None:
                break
            if request:
                ask = json.loads(request)
                if ask["action"] == "press":
                    pagetools.press(driver, ask["what"])
                elif ask["action"] == "type":
                    pagetools.type_text(driver, ask["what"])
                elif ask["action"] == "click":
                    pagetools.click(driver, ask["x"], ask["y"])
                elif ask["action"] == "wheel":
                    pagetools.wheel(driver, ask["x"], ask["y"], ask["notches"])
                driver.execute_script("window.bridgeDone = true;")
            else:
                time.sleep(0.005)
        for entry in driver.get_log("browser"):
            if entry.get("level") == "SEVERE":
                print("browser:", entry.get("message"), flush=True)
        if result is None:
            print(f"run-page.py: the page did not finish within {args.timeout:.0f} s", flush=True)
            sys.exit(1)
        sys.exit(1 if result else 0)


if __name__ == "__main__":
    main()
