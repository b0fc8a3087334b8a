"""Runs the Python the step window copies, read on stdin as it is copied,
followed by CASES: lists with X and the positions the program's search gives.
The function must compile as it stands, give those positions on every case,
and on lists in order give what a plain scan finds."""
import sys

source = sys.stdin.read()
space = {}
exec(compile(source, "algorithme", "exec"), space)
recherche = space["recherche"]


def scan(T, N, X):
    found = [p for p in range(1, N + 1) if T[p] == X]
    return (found[0], found[-1]) if found else (0, 0)


empty = 0
for values, x, de, a in space["CASES"]:
    T = [None] + values  # T[0] is never read
    got = recherche(T, len(values), x)
    if got != (de, a):
        sys.exit(f"T = {values}, X = {x}: the Python gives {got}, the program's search {(de, a)}")
    if values == sorted(values) and got != scan(T, len(values), x):
        sys.exit(f"T = {values}, X = {x}: the Python gives {got}, a scan {scan(T, len(values), x)}")
    empty += not values
if empty == 0:
    sys.exit("no empty list was tried")
print(f"the Python function agrees with the program's search on {len(space['CASES'])} lists ({empty} empty)")
