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

TIMEOUT = 60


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

# The step window: opened with F2, read, moved with Right, read again.
subprocess.run(["xdotool", "search", "--name", "^Recherche dichotomique$", "windowfocus", "--sync"], check=True)
time.sleep(0.2)
subprocess.run(["xdotool", "key", "F2"], check=True)
title = "Déroulement — Recherche dichotomique"
steps_frame = wait_for("the step window", lambda: descendant(app, pyatspi.ROLE_FRAME, title))
subprocess.run(["xdotool", "search", "--name", "^" + title + "$", "windowfocus", "--sync"], check=True)


def sentence():
    return pyatspi.findDescendant(steps_frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL
                                  and a.name.startswith("Étape "))


first_sentence = wait_for("the sentence of the first step", sentence).name
for name in ("Première étape", "Étape précédente", "Étape suivante", "Dernière étape"):
    wait_for(f"the button {name!r}", lambda: descendant(steps_frame, pyatspi.ROLE_PUSH_BUTTON, name))
table = wait_for("the table of steps", lambda: descendant(steps_frame, pyatspi.ROLE_TABLE, "Étapes"))
subprocess.run(["xdotool", "key", "Right"], check=True)
second = wait_for("the sentence of the second step",
                  lambda: sentence().name if sentence() and sentence().name != first_sentence else None)
if not second.startswith("Étape 2 sur 9\u00a0: T[4] = 5 est égal à X = 5"):
    fail(f"after Right the sentence reads {second!r}")
rows = table.queryTable().getSelectedRows()
if list(rows) != [1]:
    fail(f"the table's selected rows are {list(rows)}, expected [1]")
# The lines of the algorithm the step runs are told, not only framed.
algorithm = wait_for("the algorithm", lambda: descendant(steps_frame, pyatspi.ROLE_TABLE, "Algorithme"))
told = [cell.name for cell in pyatspi.findAllDescendants(algorithm, lambda a: a.name.endswith("exécutée à cette étape"))]
if told != ["tant que Fin > Debut et T[Milieu] ≠ X :, exécutée à cette étape",
            "si Milieu = 0 ou T[Milieu] ≠ X :, exécutée à cette étape"]:
    fail(f"at step 2 the algorithm tells {told}")
# The list's grid names its cells by what they show ("position 4, valeur 5,
# …"); its columns are not positions, so they tell no numbers of their own.
grid = wait_for("the list's grid", lambda: descendant(steps_frame, pyatspi.ROLE_TABLE, "Liste"))
headers = [grid.queryTable().getColumnDescription(c) for c in range(grid.queryTable().nColumns)]
if any(headers):
    fail(f"the list's grid tells the column headers {headers}")
print(f"step window: {title!r}, {first_sentence!r}, then {second!r}, row 2 selected, {len(told)} lines told")

# Its other controls are named, and playing announces each step as stepping does.
for name in ("Lecture", "Copier les étapes"):
    wait_for(f"the button {name!r}", lambda: descendant(steps_frame, pyatspi.ROLE_PUSH_BUTTON, name))
# A list's name is its chosen text, as Qt gives it; its label names it by relation.
def labelled(label):
    for combo in pyatspi.findAllDescendants(steps_frame, lambda a: a.getRole() == pyatspi.ROLE_COMBO_BOX):
        for relation in combo.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY and any(
                    relation.getTarget(k).name == label for k in range(relation.getNTargets())):
                return combo
    return None


for label in ("Durée d’une étape\u00a0:", "écrit en"):
    wait_for(f"the list labelled {label!r}", lambda: labelled(label))
subprocess.run(["xdotool", "key", "p"], check=True)
third = wait_for("the sentence of the step played next",
                 lambda: sentence().name if sentence() and sentence().name.startswith("Étape 3 sur 9") else None)
subprocess.run(["xdotool", "key", "p"], check=True)
print(f"played: {third!r}")

# The exercise: opened with F3; its question is read, an answer typed in the
# edit its label names, and what the answer got is read, then the next question.
subprocess.run(["xdotool", "search", "--name", "^Recherche dichotomique$", "windowfocus", "--sync"], check=True)
time.sleep(0.2)
subprocess.run(["xdotool", "key", "F3"], check=True)
title = "Exercice — Recherche dichotomique"
exercise = wait_for("the exercise window", lambda: descendant(app, pyatspi.ROLE_FRAME, title))
subprocess.run(["xdotool", "search", "--name", "^" + title + "$", "windowfocus", "--sync"], check=True)


def label_starting(text):
    return pyatspi.findDescendant(exercise, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith(text))


question = wait_for("the first question", lambda: label_starting("Debut = 1 et Fin = ")).name
end = int(question.split("Fin = ")[1].split("\u00a0")[0])
answer = wait_for("the edit 'Votre réponse'", lambda: descendant(exercise, pyatspi.ROLE_TEXT, "Votre réponse\u00a0:"))
for name in ("Valider", "Nouvel exercice", "Recommencer", "Copier l’exercice"):
    wait_for(f"the button {name!r}", lambda: descendant(exercise, pyatspi.ROLE_PUSH_BUTTON, name))
if answer.description != question:
    fail(f"the answer's edit is described as {answer.description!r}, not by its question {question!r}")
answer.queryComponent().grabFocus()
time.sleep(0.2)
subprocess.run(["xdotool", "type", str((1 + end) // 2)], check=True)
subprocess.run(["xdotool", "key", "Return"], check=True)
told = wait_for("what the answer got", lambda: label_starting("Réponse 1\u00a0: juste."))
# The next question asks whether the loop goes on.
second = wait_for("the next question", lambda: pyatspi.findDescendant(
    exercise, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.endswith("\u00a0?") and a.name != question)).name
# The focus goes to the first choice, which a screen reader describes with what
# the answer got and the question now.
choice = wait_for("the first choice", lambda: descendant(exercise, pyatspi.ROLE_PUSH_BUTTON, "elle continue"))
if not (choice.description.startswith("Réponse 1\u00a0: juste. ") and second in choice.description):
    fail(f"the first choice is described as {choice.description!r}")
print(f"exercise: {question!r} answered {(1 + end) // 2}, told {told.name!r}, then {second!r}")

# The variants: opened with F4; each drop-down is named by its line's words
# and described by what it decides; the check's verdict is read once pressed.
subprocess.run(["xdotool", "search", "--name", "^Recherche dichotomique$", "windowfocus", "--sync"], check=True)
time.sleep(0.2)
subprocess.run(["xdotool", "key", "F4"], check=True)
title = "Variantes — Recherche dichotomique"
variants = wait_for("the variants window", lambda: descendant(app, pyatspi.ROLE_FRAME, title))
steps_frame = variants  # the lists' labels are looked for there now
loop = wait_for("the loop test's list, labelled 'tant que'", lambda: labelled("    tant que"))
if loop.description != "Au choix\u00a0: le test de la boucle":
    fail(f"the loop test's list is described as {loop.description!r}")
check = wait_for("the button 'Vérifier'", lambda: descendant(variants, pyatspi.ROLE_PUSH_BUTTON, "Vérifier"))
check.queryAction().doAction(0)
verdict = wait_for("the verdict", lambda: pyatspi.findDescendant(
    variants, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.startswith("Correcte sur les "))).name
print(f"variants: the loop test described as {loop.description!r}, checked: {verdict!r}")
print("1 passed, 0 failed")
