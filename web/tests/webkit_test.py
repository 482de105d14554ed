#!/usr/bin/python3
"""The page in WebKitGTK, the engine of every browser on an iPhone, through
Debian's WebKitWebDriver, opened as a file: it starts, answers, and opens the
error box. Run by webkit.sh, in Xvfb, under the language that Debian sets by
default (C.UTF-8), which WebKitGTK reports to the page as "C".

Usage: webkit_test.py PAGE.html [unittest arguments]
"""
import pathlib
import sys
import unittest

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.webkitgtk.options import Options
from selenium.webdriver.webkitgtk.service import Service

from browser import DriverTestCase

PAGE = pathlib.Path(sys.argv[1]).resolve()


class WebKitTest(DriverTestCase):
    @classmethod
    def setUpClass(cls):
        # Started by hand and reached as a remote driver: selenium's own
        # WebKitGTK class takes other arguments in Debian 12 and 13.
        cls.service = Service("/usr/bin/WebKitWebDriver")
        cls.service.start()
        cls.driver = webdriver.Remote(command_executor=cls.service.service_url, options=Options())

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.service.stop()

    def setUp(self):
        self.driver.get(PAGE.as_uri())
        self.input = self.driver.find_element(By.ID, "edit1")

    def type_into_input(self, text):
        self.script("document.getElementById('edit1').value = ''")
        self.input.send_keys(text)

    def test_it_answers_and_a_fault_opens_the_box(self):
        self.assertEqual(self.script("return document.activeElement.id"), "edit1")
        self.type_into_input("12.5*4")
        output = self.driver.find_element(By.ID, "edit2")
        language = self.script("return navigator.language")
        self.wait_for(lambda: output.get_property("value") == "50",
                      what=f"12.5*4 gives 50 (navigator.language {language!r})")
        self.type_into_input("1/0")
        self.wait_for(lambda: self.script("return document.getElementById('error-box').open"),
                      what="1/0 opens the box")
        # Its content and the focus on OK come a moment later.
        self.wait_for(lambda: self.script("return document.activeElement.id") == "error-ok",
                      what="the box gives OK the focus")
        self.assertEqual(self.driver.find_element(By.ID, "error-message").text,
                         "Floating point division by zero.")


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
