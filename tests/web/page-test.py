#!/usr/bin/python3
"""The program's own page, as a user has it: opened in headless Chromium
(served on 127.0.0.1, or from its file), driven by keys alone, and read
through the browser's accessibility tree.

usage: page-test.py --served|--file dichotomie.html [unittest options]
"""
import gzip
import pathlib
import sys
import unittest

import pagetools

PAGE = None
HOW = None


def contrast(a, b):
    """The contrast of two colours as the web's accessibility guidelines define it."""
    def luminance(c):
        lin = [v / 255 / 12.92 if v / 255 <= 0.03928 else ((v / 255 + 0.055) / 1.055) ** 2.4 for v in c]
        return 0.2126 * lin[0] + 0.7152 * lin[1] + 0.0722 * lin[2]
    x, y = luminance(a) + 0.05, luminance(b) + 0.05
    return max(x, y) / min(x, y)


def name_of(element_name):
    return f"[data-name='{element_name}']"


class Page(unittest.TestCase):
    width, height = 1366, 768

    @classmethod
    def setUpClass(cls):
        cls._browser = pagetools.browser(cls.width, cls.height)
        cls.driver = cls._browser.__enter__()
        cls._address = pagetools.address(PAGE, HOW)
        cls.url = cls._address.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls._address.__exit__(None, None, None)
        cls._browser.__exit__(None, None, None)

    def setUp(self):
        self.driver.get(self.url)
        pagetools.wait_ready(self.driver)
        self.js("localStorage.clear()")

    def js(self, script, *args):
        return self.driver.execute_script(script if script.startswith("return") else "return " + script, *args)

    def focused(self):
        return self.js("document.activeElement.getAttribute('data-name')")

    def value(self, name):
        return self.js(f"document.querySelector(\"{name_of(name)}\").value")

    def visible(self, form):
        return self.js(f"(() => {{ const f = document.querySelector('[data-form=\"{form}\"]');"
                       " return !!f && f.style.visibility !== 'hidden'; })()")

    def rect(self, form):
        return self.js(f"(() => {{ const r = document.querySelector('[data-form=\"{form}\"]').getBoundingClientRect();"
                       " return [r.left, r.top, r.right, r.bottom]; })()")

    def press(self, key, **modifiers):
        pagetools.press(self.driver, key, **modifiers)

    def type(self, text):
        pagetools.type_text(self.driver, text)

    # Tab from Cherche: X, then the results, then the list.
    def search(self, numbers, x):
        self.assertEqual(self.focused(), "BCherche")
        self.press("Tab")
        self.type(x)
        for _ in range(3):
            self.press("Tab")
        self.assertEqual(self.focused(), "MNombres")
        self.type(numbers)
        self.press("Tab")
        self.assertEqual(self.focused(), "BCherche")
        self.press("Enter")

    def boxes(self):
        return self.js("[...document.querySelectorAll('dialog.error[open]')].map(b => [b.querySelector('.title').textContent,"
                       " b.querySelector('.text').textContent])")


class MainWindow(Page):
    def test_opens_with_the_focus_on_cherche_as_described(self):
        self.assertEqual(self.focused(), "BCherche")
        self.assertEqual(self.driver.title, "Recherche dichotomique")
        left, top, right, bottom = self.rect("FVesk")
        self.assertEqual((right - left, bottom - top), (283, 480))  # the described outer size, frame included
        self.assertEqual(self.js("document.querySelector(\"[data-name='BCherche']\").textContent"), "Cherche")
        # The program's icon, inside the page.
        self.assertTrue(self.js("document.querySelector('link[rel=icon]').href").startswith("data:image/png;base64,"))

    def test_tab_goes_round_the_form_and_never_leaves_it(self):
        seen = []
        for _ in range(11):
            self.press("Tab")
            seen.append(self.focused())
        self.assertEqual(seen[:5], ["ECherche", "EDe", "EA", "MNombres", "BCherche"])
        self.assertEqual(seen[5:10], seen[:5])
        self.press("ShiftTab")
        self.assertEqual(self.focused(), "BCherche")
        self.press("ShiftTab")
        self.assertEqual(self.focused(), "MNombres")

    def test_typing_and_pressing_gives_the_first_and_last_position(self):
        self.search("1\n3\n5\n5\n5\n8\n9", "5")
        self.assertEqual((self.value("EDe"), self.value("EA")), ("3", "5"))
        self.assertEqual(self.boxes(), [])

    def test_enter_in_the_edit_searches_nothing(self):
        self.press("Tab")
        self.type("5\n")
        self.assertEqual((self.value("EDe"), self.value("EA")), ("", ""))

    def test_a_refused_text_opens_a_modal_box_titled_by_the_file_and_loses_nothing(self):
        self.search("1\n2\n3", "abc")
        self.assertEqual(self.boxes(), [[pathlib.Path(PAGE).stem, "'abc' is not a valid integer value."]])
        self.assertEqual(self.js("document.activeElement.textContent"), "OK")
        self.press("F2")  # the program's keys are off while the box is up
        self.assertFalse(self.visible("FDeroulement"))
        self.press("Tab")
        self.assertEqual(self.js("document.activeElement.textContent"), "OK")
        # An error raised while the box is up has a box of its own.
        self.js("document.querySelector(\"[data-name='BCherche']\").click() || true")
        self.assertEqual(len(self.boxes()), 2)
        self.press("Enter")
        self.press("Escape")
        self.assertEqual(self.boxes(), [])
        self.assertEqual(self.focused(), "BCherche")
        self.assertEqual((self.value("ECherche"), self.value("MNombres")), ("abc", "1\n2\n3"))

    def paste(self, name, text):
        self.js("(() => { const e = document.querySelector(`[data-name='${arguments[0]}']`); e.focus();"
                " const data = new DataTransfer(); data.setData('text/plain', arguments[1]);"
                " e.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));"
                " })()", name, text)

    def test_pastes_are_taken_whole_or_refused_whole(self):
        self.paste("MNombres", "1\r\n2\r3")
        self.assertEqual(self.value("MNombres"), "1\n2\n3")  # the list's own line breaks
        self.paste("MNombres", "\n".join(str(k) for k in range(150)))
        boxes = self.boxes()
        self.assertEqual(len(boxes), 1)
        self.assertTrue(boxes[0][1].startswith("Collage refusé"), boxes)
        self.assertEqual(self.value("MNombres"), "1\n2\n3")
        self.press("Enter")
        pagetools.until(lambda: not self.boxes())  # the first box gone, the page takes pastes again
        self.paste("ECherche", "5\n6")
        self.assertEqual(len(pagetools.until(lambda: self.boxes())), 1)
        self.assertEqual(self.value("ECherche"), "")

    def drop(self, name, text):
        """Text dragged from another program and dropped on a control, through
        the browser's own drag and drop."""
        x, y = self.js("(() => { const r = document.querySelector(`[data-name='${arguments[0]}']`)"
                       ".getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()", name)
        data = {"items": [{"mimeType": "text/plain", "data": text}], "dragOperationsMask": 1}
        for kind in ("dragEnter", "dragOver", "drop"):
            self.driver.execute_cdp_cmd("Input.dispatchDragEvent", {"type": kind, "x": x, "y": y, "data": data})

    def test_a_drop_is_a_paste(self):
        self.drop("MNombres", "1\r2\r3")
        self.assertEqual(self.value("MNombres"), "1\n2\n3")  # the list's own line breaks
        for name, text, kept in (("MNombres", "\n".join(str(k) for k in range(150)), "1\n2\n3"),
                                 ("MNombres", "7" * 1000000, "1\n2\n3"),
                                 ("ECherche", "5\n6", ""),
                                 ("ECherche", "1\r2\r3", "")):
            with self.subTest(name=name, text=text[:20]):
                self.drop(name, text)
                boxes = pagetools.until(lambda: self.boxes())
                self.assertEqual(len(boxes), 1, boxes)
                self.assertTrue(boxes[0][1].startswith(("Collage refusé", "Texte refusé")), boxes)
                self.assertEqual(self.value(name), kept)
                self.press("Enter")
                pagetools.until(lambda: not self.boxes())

    def test_the_list_scrolls_by_the_wheel(self):
        from selenium.webdriver.common.action_chains import ActionChains
        from selenium.webdriver.common.actions.wheel_input import ScrollOrigin
        self.js("(() => { const m = document.querySelector(\"[data-name='MNombres']\");"
                " m.value = arguments[0]; m.dispatchEvent(new Event('input')); })()",
                "\n".join(str(k) for k in range(100)))
        memo = self.driver.find_element("css selector", name_of("MNombres"))
        self.assertEqual(self.js(f"document.querySelector(\"{name_of('MNombres')}\").scrollTop"), 0)
        ActionChains(self.driver).scroll_from_origin(ScrollOrigin.from_element(memo), 0, 200).perform()
        self.assertGreater(pagetools.until(lambda: self.js(f"document.querySelector(\"{name_of('MNombres')}\").scrollTop")), 0)
        width = self.js("(() => { const m = document.querySelector(arguments[0]); return m.offsetWidth - m.clientWidth; })()",
                        name_of("MNombres"))
        self.assertEqual(width, 2)  # its border, and no scroll bar

    def test_a_long_line_brought_at_once_is_refused_after_reading_its_start(self):
        # An input method or a drop brings the text in one go, as a paste does;
        # a press then reads the list's lines only up to the limit.
        self.js("document.querySelector(arguments[0]).focus()", name_of("MNombres"))
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "1" * 200000})  # as an input method commits it
        boxes = pagetools.until(lambda: self.boxes())
        self.assertEqual(len(boxes), 1)
        self.assertTrue(boxes[0][1].startswith("Collage refusé"), boxes)
        self.assertEqual(self.value("MNombres"), "")
        self.press("Enter")
        self.js("(() => { const m = document.querySelector(arguments[0]);"
                " m.value = arguments[1]; m.dispatchEvent(new Event('input')); })()", name_of("MNombres"), "1" * 1000000)
        counted = self.js("Module.page.memoLines(document.querySelector(arguments[0]), 100).count", name_of("MNombres"))
        self.assertEqual(counted, 101)

    def test_lines_are_read_as_shown(self):
        # Short lines count as written; a line too long for the memo as the
        # lines the browser wraps it into, measured from what it draws.
        cases = [("7", 1), ("1\n3\n", 2), ("1\n\n3", 3), ("0" * 60 + "7", None),
                 ("12 34 56 78 90 12 34 56 78 90 12 34 56 78 90 12 34", None), ("5\n" + "9" * 45, None)]
        for text, lines in cases:
            with self.subTest(text=text):
                self.js("(() => { const m = document.querySelector(\"[data-name='MNombres']\");"
                        " m.value = arguments[0]; m.dispatchEvent(new Event('input')); })()", text)
                counted = self.js("Module.page.memoLines(document.querySelector(\"[data-name='MNombres']\")).count")
                if lines is None:
                    lines = self.js("Module.page.shownLines(document.querySelector(\"[data-name='MNombres']\"))")
                    self.assertGreater(lines, text.count("\n") + 1)  # it does wrap
                self.assertEqual(counted, lines)


class Panels(Page):
    def test_the_step_window_opens_beside_with_its_keys_and_closes_with_escape(self):
        self.search("1\n3\n5\n7\n9\n11\n13", "11")
        self.press("F2")
        self.assertTrue(self.visible("FDeroulement"))
        main, steps = self.rect("FVesk"), self.rect("FDeroulement")
        self.assertTrue(steps[0] >= main[2] or steps[2] <= main[0], (main, steps))  # side by side
        self.assertTrue(0 <= steps[0] and steps[2] <= self.width and 0 <= steps[1] and steps[3] <= self.height)
        sentence = lambda: self.js("document.querySelector('[data-form=\"FDeroulement\"] [data-name=\"LPhrase\"]').textContent")
        first = sentence()
        self.assertTrue(first.startswith("Étape 1 sur "), first)
        self.press("Right")
        self.assertTrue(sentence().startswith("Étape 2 sur "), sentence())
        # The marks a class must see from the back, as the browser draws them:
        # the step's row of the table against the others, the zone against
        # the cells outside it.
        colours = self.js("""return (() => {
            const form = document.querySelector('[data-form="FDeroulement"]');
            const back = (cell) => getComputedStyle(cell).backgroundColor;
            const rows = form.querySelectorAll('[data-name="GEtapes"] tr');
            const current = [...rows].find((r) => r.classList.contains('selected'));
            const other = [...rows].find((r) => !r.classList.contains('selected') && r.querySelector('td'));
            const cells = [...form.querySelectorAll('[data-name="GListe"] td')];
            const zone = cells.find((c) => c.textContent === '11');  // the zone is 5 to 7 at the second step
            const outside = cells.find((c) => c.textContent === '1');
            return [back(current.querySelector('td')), back(other.querySelector('td')), back(zone), back(outside)];
            })();""")
        rgb = [tuple(int(v) for v in c[c.index("(") + 1:c.index(")")].split(",")[:3]) for c in colours]
        self.assertGreaterEqual(contrast(rgb[0], rgb[1]), 3.0, colours)
        self.assertGreaterEqual(contrast(rgb[2], rgb[3]), 3.0, colours)
        self.press("End")
        self.press("Home")
        self.assertEqual(sentence(), first)
        self.press("=", ctrl=True)  # Ctrl+Plus: larger, and kept for next time
        self.assertIn("dichotomie/DeroulementZoom", self.js("Object.keys(localStorage)"))
        self.press("Escape")
        self.assertFalse(self.visible("FDeroulement"))
        self.assertEqual(self.focused(), "BCherche")

    def test_a_framed_line_keeps_its_frame_clear_of_its_text(self):
        # The frame, 2 pixels inside the cell, and a clear pixel: the text's
        # line box, "[" and "]" at its top, starts 3 pixels in, as on Windows
        # (before, the frame ran through the text).
        self.search("1\n3\n5\n5\n5\n8\n9", "5")
        self.press("F2")
        self.press("Right")
        gaps = self.js("""return (() => {
            const algo = document.querySelector('[data-form="FDeroulement"] [data-name="GAlgo"]');
            const gaps = [];
            for (const cell of algo.querySelectorAll('td')) {
                if (!cell.style.boxShadow.includes('2px')) continue;
                const range = document.createRange();
                range.selectNodeContents(cell);
                const text = range.getBoundingClientRect();
                const box = cell.getBoundingClientRect();
                gaps.push([cell.textContent, text.top - box.top, box.bottom - 1 - text.bottom]);
            }
            return gaps;
            })();""")
        self.assertTrue(gaps)
        for text, above, below in gaps:
            # The row may sit half a pixel off the grid's pixels, which moves
            # a half from one side to the other.
            self.assertGreaterEqual(min(above, below), 2.5, (text, above, below))
            self.assertGreaterEqual(above + below, 6, (text, above, below))

    def test_the_context_menu_opens_the_lesson_windows(self):
        from selenium.webdriver.common.action_chains import ActionChains
        background = self.driver.find_element("css selector", '[data-form="FVesk"] > .client')
        for entry, form, by_keys in (("Déroulement pas à pas…", "FDeroulement", False), ("Exercice…", "FExercice", True),
                                     ("Variantes…", "FVariantes", False)):
            with self.subTest(entry=entry):
                ActionChains(self.driver).move_to_element_with_offset(background, 0, 40).context_click().perform()
                items = self.driver.find_elements("css selector", ".menu .item")
                self.assertEqual([i.text.split("\n")[0] for i in items],
                                 ["Déroulement pas à pas…", "Exercice…", "Variantes…"])
                if by_keys:
                    self.press("Down")
                    self.press("Enter")
                else:
                    next(i for i in items if i.text.split("\n")[0] == entry).click()
                self.assertTrue(self.visible(form))
                self.assertEqual(self.js("document.querySelectorAll('.menu').length"), 0)
        ActionChains(self.driver).move_to_element_with_offset(background, 0, 40).context_click().perform()
        self.press("Escape")
        self.assertEqual(self.js("document.querySelectorAll('.menu').length"), 0)
        severe = [e["message"] for e in self.driver.get_log("browser")
                  if e.get("level") == "SEVERE" and "favicon.ico" not in e["message"]]
        self.assertEqual(severe, [])

    def test_the_page_keys_work_wherever_the_focus_is(self):
        self.js("document.activeElement.blur()")
        self.assertEqual(self.js("document.activeElement === document.body"), True)
        self.press("F3")
        self.assertTrue(self.visible("FExercice"))

    def test_the_exercise_opens_with_f3_and_closes_with_escape(self):
        self.press("F3")
        self.assertTrue(self.visible("FExercice"))
        self.assertTrue(self.js("document.querySelector('[data-form=\"FExercice\"]').contains(document.activeElement)"))
        self.press("Escape")
        self.assertFalse(self.visible("FExercice"))


class NoWebAssembly(Page):
    # A browser of its own (this class's), where the page finds no WebAssembly.
    def setUp(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": "delete window.WebAssembly;"})
        self.driver.get(self.url)

    def test_a_browser_without_webassembly_is_told_why_the_page_is_empty(self):
        said = self.js("(() => { const p = document.querySelector('p[role=alert]'); return p ? p.textContent : ''; })()")
        self.assertTrue(said.startswith("Cette page a besoin de WebAssembly"), said)


class SmallScreen(Panels):
    width, height = 1024, 768


class Tablet(Page):
    """Held upright, with a finger and no keyboard: every panel is opened,
    stepped and closed by its buttons, and goes below the main window."""
    width, height = 768, 1024

    def tap(self, selector):
        self.driver.find_element("css selector", selector).click()

    def test_the_lesson_windows_by_touch_alone(self):
        self.search("1\n3\n5\n5\n5\n8\n9", "5")
        for entry, form in (("Déroulement pas à pas…", "FDeroulement"), ("Exercice…", "FExercice"),
                            ("Variantes…", "FVariantes")):
            with self.subTest(form=form):
                self.tap('[data-form="FVesk"] > .title button[aria-label="Menu"]')
                items = [i for i in self.driver.find_elements("css selector", ".menu .item")
                         if i.text.split("\n")[0] == entry]
                self.assertEqual(len(items), 1)
                items[0].click()
                self.assertTrue(self.visible(form))
                main, panel = self.rect("FVesk"), self.rect(form)
                self.assertGreaterEqual(panel[1], main[3] - 1, (main, panel))  # below the main window
                self.assertTrue(0 <= panel[0] and panel[2] <= self.width and panel[3] <= self.height, panel)
                if form == "FDeroulement":
                    sentence = f'[data-form="{form}"] [data-name="LPhrase"]'
                    self.tap(f'[data-form="{form}"] [data-name="BSuivante"]')
                    self.assertTrue(self.js(f"document.querySelector('{sentence}').textContent")
                                    .startswith("Étape 2 sur "))
                else:
                    field = "EReponse" if form == "FExercice" else "EDefi"  # a number, from a keyboard of digits
                    self.assertEqual(self.js(f"document.querySelector('[data-form=\"{form}\"] "
                                             f"[data-name=\"{field}\"]').getAttribute('inputmode')"), "numeric")
                self.tap(f'[data-form="{form}"] > .title button[aria-label="Fermer"]')
                self.assertFalse(self.visible(form))


class Accessibility(Page):
    def tree(self):
        nodes = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        return [n for n in nodes if not n.get("ignored")]

    def named(self, role):
        return [n.get("name", {}).get("value", "") for n in self.tree() if n.get("role", {}).get("value") == role]

    def test_every_control_is_named(self):
        self.assertIn("Cherche", self.named("button"))
        self.assertEqual(sorted(self.named("textbox")), sorted(["X=", "de", "à", "Nombres"]))

    def test_grid_cells_and_the_live_sentence(self):
        self.search("1\n3\n5\n5\n5\n8\n9", "5")
        self.press("F2")
        cells = self.named("gridcell")
        self.assertTrue(any(c.strip() for c in cells), cells[:10])
        tree = self.tree()
        by_id = {n["nodeId"]: n for n in tree}

        def text(node):
            if node.get("role", {}).get("value") == "StaticText":
                return node.get("name", {}).get("value", "")
            return "".join(text(by_id[c]) for c in node.get("childIds", []) if c in by_id)

        live = [n for n in tree if any(p["name"] == "live" and p["value"]["value"] == "polite"
                                       for p in n.get("properties", []))]
        sentences = [text(n) for n in live]
        self.assertTrue(any(s.startswith("Étape 1 sur ") for s in sentences), sentences)
        # The algorithm keeps its indentation, which Python needs.
        spaces = self.js("return (() => { const cell = document.querySelectorAll("
                         "'[data-form=\"FDeroulement\"] [data-name=\"GAlgo\"] td')[1];"
                         "return [cell.textContent.match(/^ */)[0].length, getComputedStyle(cell).whiteSpace]; })()")
        self.assertEqual(spaces[0], 4)
        self.assertIn(spaces[1], ("pre", "pre-wrap", "break-spaces"))
        # Each grid is named by the label that stands for it.
        self.assertEqual(sorted(n for n in self.named("grid") if n), ["Algorithme", "Liste", "Étapes"])
        # The lines of the algorithm the step runs are told, not only framed.
        self.press("Right")
        self.assertEqual([c for c in self.named("gridcell") if c.endswith("exécutée à cette étape")],
                         ["tant que Fin > Debut et T[Milieu] ≠ X :, exécutée à cette étape",
                          "si Milieu = 0 ou T[Milieu] ≠ X :, exécutée à cette étape"])


class Size(unittest.TestCase):
    def test_one_small_file(self):
        page = pathlib.Path(PAGE).read_bytes()
        self.assertLessEqual(len(page), 250 * 1024)
        # 80 KiB before the windows that reflow to their width; their layout and touch controls came to 6 KiB
        # more, and the lesson's second pass (costs that conclude, code to copy, the exercise's new questions,
        # places kept across runs, the list fitted to its rows) 3 KiB: 88.7 KiB then. The variants window (the
        # variants' search, their check, their steps, the challenges and the answer key's window) came to 14 KiB.
        # The faults a class and its school found (columns that share their room, marks that stand out, drops
        # taken as pastes, what shows nothing written out, sentences that say what is true) 3 KiB: 108.2 KiB.
        self.assertLessEqual(len(gzip.compress(page, 9)), 112 * 1024)
        self.assertNotIn(b"src=\"", page)  # nothing fetched from elsewhere


if __name__ == "__main__":
    if len(sys.argv) < 3 or sys.argv[1] not in ("--served", "--file"):
        sys.exit(__doc__)
    HOW, PAGE = sys.argv[1][2:], sys.argv[2]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
