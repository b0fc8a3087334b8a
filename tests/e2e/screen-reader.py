"""Reads the running program through AT-SPI, as a screen reader does.

Finds the window by its name, the button by its caption, each edit by its label
and the list by its box; fills them and presses the button through AT-SPI;
reads the results; then raises the error box with a real key press and reads
it as an alert carrying its message, and dismisses it through AT-SPI.
Needs the system's python3 with pyatspi, on the session bus the program uses.
"""
import subprocess
import sys
import time

import pyatspi

TIMEOUT = 15


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    fail("not found: " + what)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "dichotomie":
            return app
    return None


def descendant(root, role, name):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and a.name == name)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def showing_alert():
    return pyatspi.findDescendant(app, lambda a: a.getRole() == pyatspi.ROLE_ALERT
                                  and a.getState().contains(pyatspi.STATE_SHOWING))


app = wait_for("the application 'dichotomie'", application)
frame = wait_for("the window", lambda: descendant(app, pyatspi.ROLE_FRAME, "Recherche dichotomique"))
button = wait_for("the button 'Cherche'", lambda: descendant(frame, pyatspi.ROLE_PUSH_BUTTON, "Cherche"))
value = wait_for("the edit 'X='", lambda: descendant(frame, pyatspi.ROLE_TEXT, "X="))
first = wait_for("the edit 'de'", lambda: descendant(frame, pyatspi.ROLE_TEXT, "de"))
last = wait_for("the edit 'à'", lambda: descendant(frame, pyatspi.ROLE_TEXT, "à"))
numbers = wait_for("the list 'Nombres'", lambda: descendant(frame, pyatspi.ROLE_TEXT, "Nombres"))
print("found: window, button 'Cherche', edits 'X=', 'de', 'à', list 'Nombres'")

numbers.queryEditableText().setTextContents("1\n3\n5\n5\n5\n8\n9")
value.queryEditableText().setTextContents("5")
action = button.queryAction()
press = [action.getName(i) for i in range(action.nActions)].index("Press")
action.doAction(press)
results = wait_for("the results", lambda: (text_of(first), text_of(last))
                   if text_of(first) else None)
if results != ("3", "5"):
    fail(f"results read {results}, expected ('3', '5')")
print(f"results: de={results[0]} a={results[1]}")

# A press that fails opens a modal box; pressing through AT-SPI would wait for
# the box to close, so this press is a real key on the focused button.
numbers.queryEditableText().setTextContents("1\nabc")
# No window manager here: give the window the keyboard, then the button the focus.
subprocess.run(["xdotool", "search", "--name", "^Recherche dichotomique$", "windowfocus", "--sync"], check=True)
button.queryComponent().grabFocus()
time.sleep(0.3)
subprocess.run(["xdotool", "key", "space"], check=True)
alert = wait_for("the error box as an alert", showing_alert)
message = "'abc' is not a valid integer value."
if alert.description != message:
    fail(f"alert says {alert.description!r}, expected {message!r}")
print(f"alert: name={alert.name!r} message={alert.description!r}")
ok = wait_for("the alert's OK button", lambda: descendant(alert, pyatspi.ROLE_PUSH_BUTTON, "OK"))
ok_action = ok.queryAction()
ok_action.doAction([ok_action.getName(i) for i in range(ok_action.nActions)].index("Press"))
wait_for("the alert to close", lambda: True if showing_alert() is None else None)
if (text_of(first), text_of(last)) != ("3", "5"):
    fail("the results changed after the error")
print("1 passed, 0 failed")
