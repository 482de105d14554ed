"""Debian's Chromium, headless, through its WebDriver, as the page's tests
start it."""
import os

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# On a machine without a network: without these Chromium keeps trying to
# reach its services.
FLAGS = [
    "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--window-size=1024,768",
]
# Chromium's sandbox refuses to start as root.
if os.geteuid() == 0:
    FLAGS.append("--no-sandbox")


def start_chromium(language, profile):
    """Chromium in LANGUAGE with its profile in the folder PROFILE, logging
    the console and the network."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in FLAGS + [f"--lang={language}", f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    options.add_experimental_option("prefs", {"intl.accept_languages": language})
    options.set_capability("goog:loggingPrefs", {"browser": "ALL", "performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
