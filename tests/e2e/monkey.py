"""A monkey on the real window: random keys, clicks with every button, drags,
pastes of random and hostile text through the real selections, and resizes,
for a bounded time. Any crash, sanitizer report or hang (the event loop not
answering a ping within 5 s) fails the run. Every action is written, one JSON
line each, to OUT/monkey-actions.jsonl; --replay runs such a file again, and
--shrink cuts a failing file down to the actions that still fail.

  monkey.py PROGRAM OUT [--seconds S] [--rand N] [--replay FILE] [--shrink]
Runs on an X server with no window manager (with-xvfb.sh).
"""
import argparse
import json
import os
import random
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from realwindow import Program  # noqa: E402

KEYS = ["Tab", "shift+Tab", "Return", "space", "Escape", "ctrl+z", "ctrl+y", "ctrl+a", "ctrl+c",
        "ctrl+v", "ctrl+x", "shift+Insert", "BackSpace", "Delete", "Left", "Right", "Up", "Down",
        "Home", "End", "ctrl+End", "ctrl+Home", "F2", "shift+F10", "Menu", "ctrl+shift+z", "1", "5", "minus"]
TEXTS = ["5", "-1", "$FF", "0x10", "  7", "7 ", "abc", "300", "2147483648", "é", "\t", "-$10", "x",
         "\u00a0", "\u202e12", "\U0001F600", "\u0661\u0662", "9" * 300, "\ufeff"]


def hostile_text(rng):
    kind = rng.randrange(5)
    if kind == 0:
        return rng.choice(TEXTS)
    if kind == 1:
        return "\n".join(str(rng.randrange(-300, 300)) for _ in range(rng.randrange(1, 130)))
    if kind == 2:
        return "".join(rng.choice("0123456789 \n-+$xXabc") for _ in range(rng.randrange(1, 60)))
    if kind == 3:
        return "".join(chr(rng.randrange(1, 0x3000)) for _ in range(rng.randrange(1, 40)))
    return ("\r\n" if rng.random() < 0.5 else "\n").join(rng.choice(TEXTS) for _ in range(rng.randrange(1, 12)))


def random_action(rng, size):
    w, h = size
    point = lambda: [rng.randrange(-5, w + 5), rng.randrange(-5, h + 5)]
    kind = rng.choices(["key", "type", "click", "drag", "paste", "resize", "unown"],
                       weights=[40, 12, 20, 6, 10, 3, 2])[0]
    if kind == "key":
        return {"key": rng.choice(KEYS)}
    if kind == "type":
        return {"type": rng.choice(TEXTS) if rng.random() < 0.7 else str(rng.randrange(-999, 999))}
    if kind == "click":
        return {"click": rng.choice([1, 1, 1, 2, 3]), "at": point(), "double": rng.random() < 0.1}
    if kind == "drag":
        return {"drag": point() + point()}
    if kind == "paste":
        return {"paste": hostile_text(rng), "into": rng.choice(["clipboard", "primary"]),
                "target": rng.choice(["UTF8_STRING", "UTF8_STRING", "image/png"]),
                "by": rng.choice(["ctrl+v", "shift+Insert", "middle"]), "at": point(),
                "quits": rng.choice([None, None, 0, 5, 10, 20])}  # ms after which the owner quits
    if kind == "resize":
        return {"resize": [rng.randrange(60, 700), rng.randrange(60, 700)]}
    return {"unown": True}


def perform(program, action):
    if "key" in action or "type" in action or action.get("by", "middle") != "middle":
        program.focus_top()
    if "key" in action:
        program.key(action["key"])
    elif "type" in action:
        program.type(action["type"])
    elif "click" in action:
        button = str(action["click"])
        program.at(*action["at"], "click", *(["--repeat", "2"] if action.get("double") else []), button)
    elif "drag" in action:
        x1, y1, x2, y2 = action["drag"]
        program.at(x1, y1, "mousedown", "1")
        program.at(x2, y2, "mouseup", "1")
    elif "paste" in action:
        program.own_selection(action["into"], action["paste"].encode("utf-8", "surrogatepass"), action["target"])
        if action["by"] == "middle":
            program.at(*action["at"], "click", "2")
        else:
            program.key(action["by"])
        if action.get("quits") is not None:  # the owner quits while the paste is read
            time.sleep(action["quits"] / 1000)
            program.drop_selection()
    elif "resize" in action:
        program.xdotool("windowsize", program.window, *action["resize"])
    elif "unown" in action:
        program.drop_selection()


SANITIZER_MARKS = (b"ERROR: AddressSanitizer", b"ERROR: LeakSanitizer", b"runtime error:")


def drive(path, out, actions, check_every=25):
    """Performs actions, an iterable that may be drawn as it goes, then closes
    the program; returns the actions performed and None, or what failed."""
    log_path = os.path.join(out, "monkey-program.log")
    program = Program(path, log_path)
    done, failure = [], None
    try:
        for action in actions:
            done.append(action)
            perform(program, action)
            if not program.alive():
                failure = f"the program ended (exit {program.process.returncode}) after action {len(done)}"
            elif len(done) % check_every == 0 and not program.answers():
                failure = f"the program stopped answering after action {len(done)}"
            if failure:
                break
        if failure is None:
            failure = close_window(program)
    finally:
        program.close()
    with open(log_path, "rb") as log:
        if any(mark in log.read() for mark in SANITIZER_MARKS):
            failure = (failure + "; " if failure else "") + "a sanitizer reported an error (see " + log_path + ")"
    return done, failure


def close_window(program):
    """Closes the program's windows as a user would; it must end with exit code 0."""
    code = program.close_all()
    if code is None:
        return "the program did not end when its windows were closed"
    return None if code == 0 else f"the program ended with exit code {code} when closed"


def drawn(rng, seconds):
    """Random actions for about `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        yield random_action(rng, (283, 480))


def shrink(path, out, actions):
    """Removes chunks of actions while the run still fails."""
    chunk = len(actions) // 2
    while chunk >= 1:
        i, removed = 0, False
        while i < len(actions):
            trial = actions[:i] + actions[i + chunk:]
            if trial and drive(path, out, trial)[1]:
                actions, removed = trial, True
                print(f"shrunk to {len(actions)} actions", flush=True)
            else:
                i += chunk
        if not removed:
            chunk //= 2
    return actions


def write(record, actions):
    with open(record, "w") as f:
        for action in actions:
            f.write(json.dumps(action) + "\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("program")
    parser.add_argument("out")
    parser.add_argument("--seconds", type=float, default=60)
    parser.add_argument("--rand", type=int, default=None, help="start of the random stream")
    parser.add_argument("--replay")
    parser.add_argument("--shrink", action="store_true")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    record = os.path.join(args.out, "monkey-actions.jsonl")

    if args.replay:
        with open(args.replay) as f:
            actions = [json.loads(line) for line in f if line.strip()]
        actions, failure = drive(args.program, args.out, actions)
    else:
        number = args.rand if args.rand is not None else random.randrange(1 << 32)
        print(f"random stream {number} (replay: --rand {number}, or --replay {record})", flush=True)
        actions, failure = drive(args.program, args.out, drawn(random.Random(number), args.seconds))
    write(record, actions)
    print(f"{len(actions)} actions", flush=True)
    if failure and args.shrink:
        actions = shrink(args.program, args.out, actions)
        write(record, actions)
        print(f"shrunk to {len(actions)} actions in {record}", flush=True)
    if failure:
        print("FAIL: " + failure, file=sys.stderr)
        print("0 passed, 1 failed")
        return 1
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
