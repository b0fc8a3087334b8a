"""Runs the Python the step window shows, read on stdin, as the body of a
function over T[1..N], and checks its two positions against a plain scan on
random ascending lists, empty ones and missing values included."""
import random
import sys

lines = sys.stdin.read().splitlines()
source = "def cherche(T, N, X):\n" + "".join("    " + line + "\n" for line in lines) + "    return De, A\n"
space = {}
exec(compile(source, "algorithme", "exec"), space)
cherche = space["cherche"]


def scan(T, N, X):
    found = [p for p in range(1, N + 1) if T[p] == X]
    return (found[0], found[-1]) if found else (0, 0)


rng = random.Random(20261215)
for _ in range(20000):
    n = rng.randint(0, 15)
    values = sorted(rng.randint(0, 9) for _ in range(n))
    x = rng.randint(0, 10)
    T = [None] + values  # T[0] is never read
    got = cherche(T, n, x)
    if got != scan(T, n, x):
        sys.exit(f"T = {values}, X = {x}: the Python gives {got}, a scan {scan(T, n, x)}")
print("the Python algorithm gives the first and last positions on 20000 lists")
