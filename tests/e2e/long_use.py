"""Long use of the real window: a 100-line list, then round after round of
editing X= (select all, type), pressing Cherche, and every other round an error
box raised and dismissed. The resident memory must level off: over the last
two thirds of the rounds it may grow by at most LIMIT_KIB in all.

  long_use.py PROGRAM OUT [ROUNDS]
Runs on an X server with no window manager (with-xvfb.sh).
"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from realwindow import Program  # noqa: E402

LIMIT_KIB = 256


def main():
    path, out = sys.argv[1], sys.argv[2]
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 1500
    os.makedirs(out, exist_ok=True)
    program = Program(path, os.path.join(out, "long-use-program.log"))
    try:
        program.focus_top()
        program.own_selection("clipboard", "\n".join(str(n) for n in range(100)).encode())
        program.key("Tab", "Tab", "Tab", "Tab", "ctrl+v", "Tab")  # the list, then back to the button
        program.drop_selection()
        samples = []
        for n in range(1, rounds + 1):
            failing = n % 2 == 0
            program.key("Tab", "ctrl+a")
            program.type("z" if failing else str(n % 100))
            program.key("shift+Tab", "space")
            if failing:
                box = None
                for _ in range(100):
                    shown = program.windows()
                    if len(shown) > 1:
                        box = max(shown)
                        break
                    time.sleep(0.01)
                if box is None:
                    print(f"FAIL: no error box in round {n}", file=sys.stderr)
                    return 1
                program.xdotool("windowfocus", "--sync", box)
                program.key("Return")
                while len(program.windows()) > 1:
                    time.sleep(0.01)
                program.focus_top()
            if not program.alive():
                print(f"FAIL: the program ended in round {n}", file=sys.stderr)
                return 1
            if n == rounds // 3 or n == rounds:
                samples.append(program.rss_kib())
        growth = samples[1] - samples[0]
        print(f"{rounds} rounds: {samples[0]} KiB after {rounds // 3}, {samples[1]} KiB at the end, "
              f"{growth:+d} KiB ({growth * 1024 / (rounds - rounds // 3):.0f} B a round)")
        if growth > LIMIT_KIB:
            print(f"FAIL: memory grew by {growth} KiB over the last two thirds (limit {LIMIT_KIB})", file=sys.stderr)
            print("0 passed, 1 failed")
            return 1
        print("1 passed, 0 failed")
        return 0
    finally:
        program.close()


if __name__ == "__main__":
    sys.exit(main())
