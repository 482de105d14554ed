#!/usr/bin/python3
"""The page in headless Chromium, opened as a file and driven by the keyboard
as a person would, and read through the accessibility tree as a screen reader
would. Each test ends by checking that the page made no network request and
wrote no error to the console. The expected answer to a huge paste comes from
the native evaluator.

Usage: page_test.py PAGE.html DUOCALC-EVAL [unittest arguments]
"""
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from browser import DriverTestCase, start_chromium

PAGE = pathlib.Path(sys.argv[1]).resolve()
EVALUATOR = sys.argv[2]

TITLE = "4 alapm\u00fbveletes sz\u00e1mol\u00f3g\u00e9p, amely k\u00e9t sz\u00e1mot tud kezelni egy be\u00edr\u00f3mez\u00f5ben"

class PageTestCase(DriverTestCase):
    """One browser for the class, in the class's language and with its flags
    and preferences; the page loaded afresh for each test."""

    language = "en-US"
    flags = ()
    prefs = None

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix="duocalc-chromium-")
        cls.driver = start_chromium(cls.language, cls.profile, cls.flags, cls.prefs)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.load_page()
        # The module starts after the page has loaded: a first sum shows that
        # it answers.
        self.input.send_keys("1+1")
        self.wait_for(lambda: self.output_text() == "2")
        self.clear_input()

    def load_page(self):
        self.driver.get(PAGE.as_uri())
        self.input = self.driver.find_element(By.ID, "edit1")
        self.output = self.driver.find_element(By.ID, "edit2")
        self.assertEqual(self.active_id(), "edit1")

    def before_the_page(self, code):
        """Runs the code in every document before the page's own scripts, for
        this test."""
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": code})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        {"identifier": added["identifier"]})

    def tearDown(self):
        self.assert_quiet()

    def active_id(self):
        return self.script("return document.activeElement.id")

    def dialog_open(self):
        return self.script("return document.getElementById('error-box').open")

    def wait_for_the_box(self):
        """The box is open at once, and shows its content with the focus on
        OK a moment later."""
        self.assertTrue(self.dialog_open())
        self.wait_for(lambda: self.active_id() == "error-ok")

    def clear_input(self):
        self.input.send_keys(Keys.CONTROL, "a")
        self.input.send_keys(Keys.BACKSPACE)

    def type_into_input(self, text):
        self.clear_input()
        self.input.send_keys(text)

    def output_text(self):
        return self.output.get_property("value")

    def box(self, element_id):
        """The element's border box in CSS pixels, and its font size."""
        return self.script("""
            const e = document.getElementById(arguments[0]);
            const r = e.getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height,
                    font: parseFloat(getComputedStyle(e).fontSize)};""", element_id)

    def assert_quiet(self):
        """No request but the page itself, and nothing logged as an error."""
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])
        # The browser's own pages (its new tab) are not the page's.
        requested = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if (message["method"] == "Network.requestWillBeSent"
                    and message["params"]["documentURL"] == PAGE.as_uri()):
                requested.append(message["params"]["request"]["url"])
        self.assertEqual(set(requested), {PAGE.as_uri()})


class WindowBehaviourTest(PageTestCase):
    def test_title_focus_and_read_only_output(self):
        self.assertEqual(self.driver.title, TITLE)
        self.assertEqual(self.active_id(), "edit1")
        self.assertTrue(self.output.get_property("readOnly"))

    def test_every_change_is_evaluated_and_a_non_expression_keeps_the_result(self):
        self.type_into_input("12.5*4")
        self.assertEqual(self.output_text(), "50")
        for text in ["12.5*4+", "abc", "42", "1,5*2", ""]:
            self.type_into_input(text)
            self.assertEqual(self.output_text(), "50", text)
        self.type_into_input("2.5*2")
        self.assertEqual(self.output_text(), "5")

    def test_tab_goes_between_the_lines_and_out_of_them_selecting_all(self):
        self.type_into_input("12.5*4")
        # Whether the page kept a Tab from the browser, for every Tab.
        self.script("""
            window.tabsKept = [];
            window.addEventListener('keydown', (event) => {
              if (event.key === 'Tab') window.tabsKept.push(event.defaultPrevented);
            });""")
        selection = "const e = document.activeElement; return [e.id, e.selectionStart, e.selectionEnd]"
        # Shift+Tab on the input leaves the lines, as on any page, and Tab
        # from the page's start comes back to the input, selecting all.
        self.input.send_keys(Keys.SHIFT + Keys.TAB)
        self.assertNotIn(self.active_id(), ["edit1", "edit2"])
        self.driver.switch_to.active_element.send_keys(Keys.TAB)
        self.assertEqual(self.script(selection), ["edit1", 0, len("12.5*4")])
        # The document's own order: from the input to the output line and back.
        for key, line, text in [
            (Keys.TAB, "edit2", "50"),
            (Keys.SHIFT + Keys.TAB, "edit1", "12.5*4"),
            (Keys.TAB, "edit2", "50"),
        ]:
            self.driver.switch_to.active_element.send_keys(key)
            self.assertEqual(self.script(selection), [line, 0, len(text)], key)
        # Tab on the output line is the browser's too: headless, it has no
        # window of its own to go to, and where it goes is its own affair.
        self.output.send_keys(Keys.TAB)
        self.assertEqual(self.script("return window.tabsKept"), [False] * 6)
        # The output line takes no typing.
        self.input.click()
        self.input.send_keys(Keys.TAB)
        self.output.send_keys("7")
        self.assertEqual(self.output_text(), "50")

    def test_the_desktop_layout_is_the_windows(self):
        """The stored layout, with a mouse on a screen wider than the form."""
        self.assertFalse(self.script("return matchMedia('(pointer: coarse)').matches"))
        form = self.script("""
            const r = document.querySelector('.form').getBoundingClientRect();
            return {left: r.left, top: r.top, width: r.width, height: r.height};""")
        self.assertEqual((form["width"], form["height"]), (678, 261))
        for element_id, left, top, width, height in [
            ("panel1", 24, 80, 225, 41), ("panel2", 432, 80, 225, 41),
            ("edit1", 24, 128, 225, 21), ("edit2", 432, 128, 225, 21),
        ]:
            box = self.box(element_id)
            self.assertEqual(
                (box["left"] - form["left"], box["top"] - form["top"], box["width"], box["height"],
                 box["font"]), (left, top, width, height, 11), element_id)

    def test_faults_open_the_error_box_until_it_is_dismissed(self):
        cases = [
            ("1/0", "Floating point division by zero.", lambda ok: ok.send_keys(Keys.ENTER)),
            ("0/0", "Invalid floating point operation.", lambda ok: ok.send_keys(Keys.ESCAPE)),
            ("1e4932*10", "Floating point overflow.", lambda ok: ok.click()),
        ]
        for text, message, dismiss in cases:
            with self.subTest(text=text):
                self.type_into_input("2*3")
                self.type_into_input(text[:-1])
                before = self.output_text()
                self.input.send_keys(text[-1])
                self.wait_for_the_box()
                self.assertEqual(self.driver.find_element(By.ID, "error-caption").text, "duocalc")
                self.assertEqual(self.driver.find_element(By.ID, "error-message").text, message)
                self.assertEqual(self.active_id(), "error-ok")
                self.assertEqual(self.driver.switch_to.active_element.text, "OK")
                dismiss(self.driver.switch_to.active_element)
                self.wait_for(lambda: not self.dialog_open())
                self.assertEqual(self.active_id(), "edit1")
                self.assertEqual(self.input.get_property("value"), text)
                caret = self.script(
                    "const e = document.getElementById('edit1'); return [e.selectionStart, e.selectionEnd]")
                self.assertEqual(caret, [len(text), len(text)])
                self.assertEqual(self.output_text(), before)

    def set_language(self, language):
        self.script("""
            Object.defineProperty(navigator, 'language', {get: () => arguments[0], configurable: true});
            window.dispatchEvent(new Event('languagechange'));""", language)

    def test_the_separator_is_taken_again_when_the_language_changes(self):
        self.type_into_input("1.5*2")
        self.assertEqual(self.output_text(), "3")
        # A tag that Intl refuses gives the point, as a locale not installed.
        for language, cases in [
            ("de-DE", [("1,5*3", "4,5"), ("1.5*2", "4,5")]),
            ("C", [("2.5*3", "7.5"), ("1,5*2", "7.5")]),
        ]:
            self.set_language(language)
            for text, result in cases:
                self.type_into_input(text)
                self.assertEqual(self.output_text(), result, (language, text))

    def test_a_language_tag_that_intl_refuses_gives_a_point(self):
        """As WebKitGTK says under the C locale; before the fix the start
        threw and the input answered nothing."""
        self.before_the_page("Object.defineProperty(navigator, 'language', {get: () => 'C'});")
        self.load_page()
        self.assertEqual(self.script("return navigator.language"), "C")
        for text, result in [("12.5*4", "50"), ("1,5*2", "50"), ("1.5*2", "3")]:
            self.type_into_input(text)
            self.wait_for(lambda: self.output_text() == result)

    def test_a_ten_megabyte_paste_answers_as_the_evaluator_does(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": PAGE.as_uri(), "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        size = 10 * 1024 * 1024
        # The text as Python and as the page's script make it: blanks around
        # an operand. Each step on a line of 10 MB takes the browser seconds
        # of drawing, so one such paste is all; the evaluator's long lines
        # are compared in web_differential.
        cases = [("12.5" + " " * size + "*4", "'12.5' + ' '.repeat(size) + '*4'")]
        self.type_into_input("1+1")
        for text, expression in cases:
            with self.subTest(length=len(text)):
                native = subprocess.run([EVALUATOR, "--separator", "."], input=text.encode(),
                                        capture_output=True, check=True).stdout.decode()
                expected = native[2:].strip() if native.startswith("= ") else self.output_text()
                written = self.driver.execute_async_script(f"""
                    const [size, done] = arguments;
                    navigator.clipboard.writeText({expression}).then(() => done('written'), done);""",
                    size)
                self.assertEqual(written, "written")
                # Emptied without a change event: selecting 10 MB by keyboard
                # takes the browser half a minute.
                self.script("document.getElementById('edit1').value = ''")
                self.input.send_keys(Keys.CONTROL, "v")
                self.wait_for(lambda: self.script(
                    "return document.getElementById('edit1').value.length") == len(text))
                self.assertEqual(self.output_text(), expected)
                self.assertFalse(self.dialog_open())


class GermanLanguageTest(PageTestCase):
    language = "de-DE"

    def test_the_separator_is_the_languages_comma(self):
        for text, result in [("1,5*2", "3"), ("0,5*3", "1,5"), ("1.5*2", "1,5")]:
            self.type_into_input(text)
            self.assertEqual(self.output_text(), result, text)


class PhoneLayoutTest(PageTestCase):
    """A phone held upright: 360 by 740 CSS px at three device pixels each,
    a touch screen and a phone's browser."""

    USER_AGENT = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 "
                  "(KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36")

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 360, "height": 740, "deviceScaleFactor": 3, "mobile": True})
        cls.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                   {"enabled": True, "maxTouchPoints": 5})
        cls.driver.execute_cdp_cmd("Emulation.setUserAgentOverride", {"userAgent": cls.USER_AGENT})

    def tap(self, element_id):
        box = self.box(element_id)
        point = {"x": box["left"] + box["width"] / 2, "y": box["top"] + box["height"] / 2}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [point]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def test_lines_fill_the_width_for_a_finger_without_zoom_or_sideways_scroll(self):
        self.assertEqual(self.script("return [innerWidth, devicePixelRatio]"), [360, 3])
        self.assertTrue(self.script("return matchMedia('(pointer: coarse)').matches"))
        for element_id in ["panel1", "edit1", "panel2", "edit2"]:
            box = self.box(element_id)
            self.assertGreaterEqual(box["width"], 0.8 * 360, element_id)
            self.assertGreaterEqual(box["height"], 44, element_id)
            # Under 16 px a phone zooms in on the focused input.
            self.assertGreaterEqual(box["font"], 16, element_id)
        self.assertLessEqual(self.script("return document.documentElement.scrollWidth"), 360)
        attributes = self.script("""
            const e = document.getElementById('edit1');
            return ['type', 'autocapitalize', 'autocorrect', 'enterkeyhint'].map((a) => e.getAttribute(a));""")
        self.assertEqual(attributes, ["text", "off", "off", "done"])

    def test_a_tap_and_a_sum_then_the_box_tapped_away(self):
        self.script("document.activeElement.blur()")
        self.tap("edit1")
        self.assertEqual(self.active_id(), "edit1")
        self.input.send_keys("12.5*4")
        self.assertEqual(self.output_text(), "50")
        self.type_into_input("1/0")
        self.wait_for_the_box()
        ok = self.box("error-ok")
        self.assertGreaterEqual(ok["height"], 44)
        self.assertGreaterEqual(ok["font"], 16)
        self.tap("error-ok")
        self.wait_for(lambda: not self.dialog_open())
        self.assertEqual(self.active_id(), "edit1")
        self.assertEqual(self.output_text(), "50")


class LargeMinimumFontTest(PageTestCase):
    """A browser whose minimum font size is twice the form's: the lines,
    the panels and the box's button grow with the text, and nothing is
    clipped."""

    prefs = {"webkit.webprefs.minimum_font_size": 22}

    def assert_text_fits(self, element_id):
        fits = self.script("""
            const e = document.getElementById(arguments[0]);
            return [e.scrollWidth <= e.clientWidth, e.scrollHeight <= e.clientHeight];""", element_id)
        self.assertEqual(fits, [True, True], element_id)

    def test_nothing_is_clipped(self):
        self.type_into_input("12.5*4")
        for element_id in ["panel1", "edit1", "panel2", "edit2"]:
            box = self.box(element_id)
            self.assertEqual(box["font"], 22, element_id)
            # A line of the text inside the line's edges at least.
            self.assertGreater(box["height"], 22, element_id)
            self.assert_text_fits(element_id)
        self.type_into_input("1/0")
        self.wait_for_the_box()
        self.assertGreater(self.box("error-ok")["height"], 22)
        self.assert_text_fits("error-ok")


class StartFailureTestCase(PageTestCase):
    """A page whose module cannot start says so where the result would go,
    and as an alert; typing then answers nothing, and no error is left
    uncaught (the console stays quiet)."""

    NO_WEBASSEMBLY = ("The calculator cannot start: this browser runs no WebAssembly. "
                      "It needs a current browser with WebAssembly on.")
    NOT_LOADED = ("The calculator cannot start: its WebAssembly module did not load. "
                  "It needs a current browser with WebAssembly on.")

    def setUp(self):
        pass

    def assert_start_failure_said(self, message):
        self.wait_for(lambda: self.script(
            "return document.getElementById('start-failure').textContent") == message)
        failure = self.driver.find_element(By.ID, "start-failure")
        self.assertTrue(failure.is_displayed())
        # Under the output line, where the result would go.
        self.assertGreaterEqual(failure.rect["y"], self.output.rect["y"] + self.output.rect["height"])
        alerts = [n for n in self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
                  if not n.get("ignored") and n.get("role", {}).get("value") == "alert"]
        self.assertEqual(len(alerts), 1)
        self.input.send_keys("12.5*4")
        self.assertEqual(self.output_text(), "")


class RefusedModuleTest(StartFailureTestCase):
    """The browser's WebAssembly refuses to compile or to instantiate the
    module."""

    def test_a_module_that_does_not_compile_or_instantiate(self):
        for case, code in [
            ("compile refused", "WebAssembly.compile = () => Promise.reject(new WebAssembly.CompileError('no'));"),
            ("instantiate refused", "WebAssembly.instantiate = () => Promise.reject(new WebAssembly.LinkError('no'));"),
            ("no compile at all", "delete WebAssembly.compile;"),
        ]:
            with self.subTest(case):
                self.before_the_page(code)
                self.load_page()
                self.assert_start_failure_said(self.NOT_LOADED)
                self.doCleanups()


class NoWebAssemblyTest(StartFailureTestCase):
    """Chromium without its JIT, as in a stricter security mode, has no
    WebAssembly at all."""

    flags = ("--js-flags=--jitless",)

    def test_the_missing_webassembly_is_said(self):
        self.load_page()
        self.assertEqual(self.script("return typeof WebAssembly"), "undefined")
        self.assert_start_failure_said(self.NO_WEBASSEMBLY)


class NoScriptTest(StartFailureTestCase):
    def test_with_scripts_off_the_page_says_why(self):
        self.driver.execute_cdp_cmd("Emulation.setScriptExecutionDisabled", {"value": True})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setScriptExecutionDisabled", {"value": False})
        self.load_page()
        said = self.driver.find_element(By.CSS_SELECTOR, "noscript .start-failure")
        self.assertTrue(said.is_displayed())
        self.assertEqual(said.text, "The calculator cannot start: scripts are off. It needs a current "
                                    "browser with JavaScript and WebAssembly on.")
        self.assertGreaterEqual(said.rect["y"], self.output.rect["y"] + self.output.rect["height"])


class AccessibilityTest(PageTestCase):
    def tree(self):
        return self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]

    @staticmethod
    def value(node, key):
        return (node.get(key) or {}).get("value")

    def nodes_with_role(self, role):
        return [n for n in self.tree() if not n.get("ignored") and self.value(n, "role") == role]

    def live_region_text(self):
        regions = [n for n in self.nodes_with_role("status")
                   if any(p["name"] == "live" and p["value"].get("value") == "polite"
                          for p in n.get("properties", []))]
        self.assertEqual(len(regions), 1)
        return self.value(regions[0], "name") or self.script(
            "return document.getElementById('result-notice').textContent")

    def test_lines_are_named_by_their_headers(self):
        boxes = {self.value(n, "name"): n for n in self.nodes_with_role("textbox")}
        self.assertEqual(sorted(boxes), ["Input", "Output"])
        states = {p["name"]: p["value"].get("value") for p in boxes["Output"].get("properties", [])}
        self.assertTrue(states.get("readonly"))
        self.assertTrue(states.get("focusable"))

    def record_the_region(self):
        """From now on, window.heard holds the live region's every text with
        the time since the last change of the input line, in ms."""
        self.script("""
            const notice = document.getElementById('result-notice');
            window.heard = [];
            let changed = performance.now();
            document.getElementById('edit1').addEventListener('input', () => {
              changed = performance.now();
            }, true);
            new MutationObserver(() => window.heard.push([notice.textContent, performance.now() - changed]))
              .observe(notice, {childList: true, characterData: true, subtree: true});""")

    def heard(self):
        return self.script("return window.heard")

    def wait_until_heard(self, count):
        self.wait_for(lambda: len([t for t, _ in self.heard() if t != ""]) >= count)

    def test_every_result_is_heard_once_an_equal_one_too(self):
        self.record_the_region()
        # Typed key by key: "12.5*" and the rest on the way are no
        # expression; then the same result from another sum.
        self.type_into_input("12.5*4")
        self.wait_until_heard(1)
        self.type_into_input("100/2")
        self.wait_until_heard(2)
        heard = self.heard()
        # Emptied at once by the change that gives a result, the text a moment
        # later: a reader sees it come in. The region starts empty.
        self.assertEqual([text == "" for text, _ in heard], [False, True, False], heard)
        self.assertLess(heard[1][1], 50, heard)
        self.assertTrue(heard[0][1] >= 100 and heard[2][1] >= 100, heard)
        # Two texts in a row are never the same, a trailing no-break space
        # coming and going, which a reader does not speak.
        first, second = heard[0][0], heard[2][0]
        self.assertNotEqual(first, second)
        self.assertEqual([first.rstrip("\u00a0"), second.rstrip("\u00a0")], ["50", "50"])
        self.assertEqual(self.live_region_text().strip("\u00a0 "), "50")

    def test_results_quicker_than_the_reader_are_heard_as_the_last(self):
        self.record_the_region()
        self.script("""
            const input = document.getElementById('edit1');
            for (const text of ['2*3', '2*4', '2*5']) {
              input.value = text;
              input.dispatchEvent(new Event('input'));
            }""")
        self.wait_until_heard(1)
        time.sleep(0.3)
        self.assertEqual([text.rstrip("\u00a0") for text, _ in self.heard() if text != ""], ["10"])

    def test_nothing_is_heard_again_after_the_box(self):
        """A fault empties the region, so that no reader puts back a result
        when the box closes; a result still waiting is dropped too."""
        self.type_into_input("125/2")
        self.wait_for(lambda: self.live_region_text().strip("\u00a0 ") == "62.5")
        self.record_the_region()
        quick_fault = """
            const input = document.getElementById('edit1');
            for (const text of ['2*3', '1/0']) {
              input.value = text;
              input.dispatchEvent(new Event('input'));
            }"""
        for case, fault in [("typed", lambda: self.type_into_input("1/0")),
                            ("right after a result", lambda: self.script(quick_fault))]:
            with self.subTest(case):
                fault()
                self.wait_for_the_box()
                self.assertEqual(self.script("return document.getElementById('result-notice').textContent"), "")
                self.driver.switch_to.active_element.send_keys(Keys.ENTER)
                self.wait_for(lambda: not self.dialog_open())
                time.sleep(0.5)
                self.assertEqual([text for text, _ in self.heard() if text != ""], [])

    def named_dialogs(self):
        return [(self.value(n, "name"), self.value(n, "description"))
                for n in self.nodes_with_role("dialog") if self.value(n, "name")]

    def test_the_error_box_is_a_dialog_whose_message_is_read(self):
        self.type_into_input("1/0")
        # First the box alone, with the focus, so that a reader has left the
        # page behind before the content comes.
        self.assertEqual(self.active_id(), "error-box")
        self.assertEqual(self.named_dialogs(), [])
        self.assertEqual(self.nodes_with_role("button"), [])
        self.wait_for_the_box()
        self.assertEqual(self.named_dialogs(), [("duocalc", "Floating point division by zero.")])
        # Read with the button that has the focus too, for a reader that
        # enters the box without its name and description.
        buttons = [(self.value(n, "name"), self.value(n, "description"))
                   for n in self.nodes_with_role("button")]
        self.assertEqual(buttons, [("OK", "Floating point division by zero.")])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: not self.nodes_with_role("dialog"))

    def test_the_box_closed_while_it_opens_stays_closed(self):
        self.script("""
            const input = document.getElementById('edit1');
            input.value = '1/0';
            input.dispatchEvent(new Event('input'));
            document.getElementById('error-box').close();""")
        time.sleep(0.3)
        self.assertEqual((self.dialog_open(), self.active_id()), (False, "edit1"))
        self.assertEqual(self.script("return document.getElementById('error-content').hidden"), True)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
