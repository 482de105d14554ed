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
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common import utils
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(sys.argv[1]).resolve()
EVALUATOR = sys.argv[2]

TITLE = "4 alapm\u00fbveletes sz\u00e1mol\u00f3g\u00e9p, amely k\u00e9t sz\u00e1mot tud kezelni egy be\u00edr\u00f3mez\u00f5ben"

# Headless as root, on a machine without a network: without these Chromium
# keeps trying to reach its services.
CHROMIUM_FLAGS = [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--window-size=1024,768",
    # chromedriver speaks to Chromium over a pipe: over a port it would reach
    # it by the name "localhost", as LoopbackService explains.
    "--remote-debugging-pipe",
]


class LoopbackService(Service):
    """chromedriver reached at 127.0.0.1, where it listens: Selenium's own
    service reaches it by the name "localhost", which a root without
    /etc/hosts cannot resolve."""

    @property
    def service_url(self):
        return f"http://127.0.0.1:{self.port}"

    def is_connectable(self):
        return utils.is_connectable(self.port, "127.0.0.1")


def start_chromium(language, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + [f"--lang={language}", f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=LoopbackService("/usr/bin/chromedriver"), options=options)


class PageTestCase(unittest.TestCase):
    """One browser for the class, in the class's language; the page loaded
    afresh for each test."""

    language = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.mkdtemp(prefix="duocalc-chromium-")
        cls.driver = start_chromium(cls.language, cls.profile)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        shutil.rmtree(cls.profile, ignore_errors=True)

    def setUp(self):
        self.driver.get(PAGE.as_uri())
        self.input = self.driver.find_element(By.ID, "edit1")
        self.output = self.driver.find_element(By.ID, "edit2")
        self.assertEqual(self.active_id(), "edit1")
        # The module starts after the page has loaded: a first sum shows that
        # it answers.
        self.input.send_keys("1+1")
        self.wait_for(lambda: self.output_text() == "2")
        self.clear_input()

    def tearDown(self):
        self.assert_quiet()

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def wait_for(self, condition, seconds=20):
        try:
            WebDriverWait(self.driver, seconds).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"not within {seconds} s: {condition.__doc__ or condition}")

    def active_id(self):
        return self.script("return document.activeElement.id")

    def dialog_open(self):
        return self.script("return document.getElementById('error-box').open")

    def clear_input(self):
        self.input.send_keys(Keys.CONTROL, "a")
        self.input.send_keys(Keys.BACKSPACE)

    def type_into_input(self, text):
        self.clear_input()
        self.input.send_keys(text)

    def output_text(self):
        return self.output.get_property("value")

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

    def test_tab_goes_round_the_lines_selecting_all(self):
        self.type_into_input("12.5*4")
        for key, line, text in [
            (Keys.TAB, "edit2", "50"),
            (Keys.TAB, "edit1", "12.5*4"),
            (Keys.SHIFT + Keys.TAB, "edit2", "50"),
            (Keys.SHIFT + Keys.TAB, "edit1", "12.5*4"),
        ]:
            self.driver.switch_to.active_element.send_keys(key)
            self.assertEqual(self.active_id(), line)
            selection = self.script(
                "const e = document.activeElement; return [e.selectionStart, e.selectionEnd]")
            self.assertEqual(selection, [0, len(text)], (key, line))
        # The output line takes no typing.
        self.input.send_keys(Keys.TAB)
        self.output.send_keys("7")
        self.assertEqual(self.output_text(), "50")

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
                self.assertTrue(self.dialog_open())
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

    def test_the_separator_is_taken_again_when_the_language_changes(self):
        self.type_into_input("1.5*2")
        self.assertEqual(self.output_text(), "3")
        self.script("""
            Object.defineProperty(navigator, 'language', {get: () => 'de-DE', configurable: true});
            window.dispatchEvent(new Event('languagechange'));""")
        for text, result in [("1,5*3", "4,5"), ("1.5*2", "4,5")]:
            self.type_into_input(text)
            self.assertEqual(self.output_text(), result, text)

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

    def test_every_result_is_announced_an_equal_one_too(self):
        self.script("""
            window.announcements = 0;
            new MutationObserver(() => window.announcements++).observe(
                document.getElementById('result-notice'), {childList: true});""")
        for text, spoken, announcements in [
            ("12.5*4", "50", 1), ("12.5*4+", "50", 1), ("100/2", "50", 2), ("1/3", "0.333333333333333", 3)]:
            self.type_into_input(text)
            self.assertEqual(self.live_region_text(), spoken, text)
            # Typing the text char by char announces every result on the way.
            self.assertGreaterEqual(self.script("return window.announcements"), announcements)
        # "1/" gives nothing; "1/3" again the same result, heard again.
        counted = self.script("return window.announcements")
        self.input.send_keys(Keys.BACKSPACE, "3")
        self.assertEqual(self.script("return window.announcements"), counted + 1)
        self.assertEqual(self.live_region_text(), "0.333333333333333")

    def test_the_error_box_is_an_alert_dialog_whose_message_is_read(self):
        self.type_into_input("1/0")
        dialogs = self.nodes_with_role("alertdialog")
        self.assertEqual(len(dialogs), 1)
        self.assertEqual(self.value(dialogs[0], "name"), "duocalc")
        self.assertEqual(self.value(dialogs[0], "description"), "Floating point division by zero.")
        buttons = [self.value(n, "name") for n in self.nodes_with_role("button")]
        self.assertEqual(buttons, ["OK"])
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.wait_for(lambda: not self.nodes_with_role("alertdialog"))


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
