"""What the page's tests share: Debian's Chromium, headless, through its
WebDriver, and a test case that drives a page in a browser."""
import os
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common import utils
from selenium.webdriver.support.ui import WebDriverWait

# On a machine without a network: without these Chromium keeps trying to
# reach its services.
FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--window-size=1024,768",
    # chromedriver speaks to Chromium over a pipe: over a port it would reach
    # it by the name "localhost", as LoopbackService explains.
    "--remote-debugging-pipe",
]
# Chromium's sandbox refuses to start as root.
if os.geteuid() == 0:
    FLAGS.append("--no-sandbox")


class LoopbackService(Service):
    """chromedriver reached at 127.0.0.1, where it listens: Selenium's own
    service reaches it by the name "localhost", which a root without
    /etc/hosts cannot resolve."""

    @property
    def service_url(self):
        return f"http://127.0.0.1:{self.port}"

    def is_connectable(self):
        return utils.is_connectable(self.port, "127.0.0.1")


def start_chromium(language, profile, flags=(), prefs=None):
    """Chromium in LANGUAGE with its profile in the folder PROFILE, and the
    further FLAGS and preferences PREFS, logging the console and the network."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in FLAGS + [f"--lang={language}", f"--user-data-dir={profile}", *flags]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language, **(prefs or {})})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=LoopbackService("/usr/bin/chromedriver"), options=options)


class DriverTestCase(unittest.TestCase):
    """A test of a page in the browser that "driver" drives."""

    def script(self, code, *arguments):
        return self.driver.execute_script(code, *arguments)

    def wait_for(self, condition, seconds=20, what=None):
        try:
            WebDriverWait(self.driver, seconds).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"not within {seconds} s: {what or condition.__doc__ or condition}")
