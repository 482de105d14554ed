#!/usr/bin/python3
"""The page for a web host (dist/web/), served from 127.0.0.1 by a small
server of the test's own, in headless Chromium: installable, with its
manifest's two icons, kept by its service worker so that it answers with the
server stopped, and replaced whole by a new build. Each test serves a copy of
the folder, from a fresh browser profile.

Usage: installable_test.py SERVED-FOLDER [unittest arguments]
"""
import base64
import functools
import http.server
import json
import pathlib
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By

from browser import DriverTestCase, start_chromium

SERVED = pathlib.Path(sys.argv[1]).resolve()
WEB = pathlib.Path(__file__).resolve().parent.parent
ICON = WEB.parent / "app" / "resources" / "org.duocalc.duocalc.svg"


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *_):
        pass


def png_size(file):
    """The width and height in a PNG's header chunk."""
    data = file.read_bytes()
    assert data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR", file
    return struct.unpack(">II", data[16:24])


def cache_name(folder):
    return re.search(r'const cacheName = "([^"]+)"', (folder / "service_worker.js").read_text())[1]


class InstallableTest(DriverTestCase):
    def setUp(self):
        work = pathlib.Path(tempfile.mkdtemp(prefix="duocalc-served-"))
        self.addCleanup(shutil.rmtree, work, ignore_errors=True)
        self.folder = work / "web"
        shutil.copytree(SERVED, self.folder)
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(self.folder)))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        self.addCleanup(self.stop_server)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.driver = start_chromium("en-US", work / "profile")
        self.addCleanup(self.driver.quit)
        self.driver.get(self.url)
        self.assert_answers()

    def tearDown(self):
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [])

    def stop_server(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def assert_answers(self):
        """The module started: typing gives a result."""
        line = self.driver.find_element(By.ID, "edit1")
        line.clear()
        line.send_keys("12.5*4")
        output = self.driver.find_element(By.ID, "edit2")
        self.wait_for(lambda: output.get_property("value") == "50")

    def worker_ready(self):
        """The worker installed, with its cache filled, and in control."""
        self.wait_for(lambda: self.script("return navigator.serviceWorker.controller !== null"))

    def controlled_after_reload(self):
        self.driver.refresh()
        self.assert_answers()
        self.assertTrue(self.script("return navigator.serviceWorker.controller !== null"))
        return self.script("return navigator.serviceWorker.controller.scriptURL")

    def cache_names(self):
        return self.driver.execute_async_script(
            "caches.keys().then(arguments[0], (error) => arguments[0](String(error)))")

    def test_installable_with_its_manifest_and_both_icons(self):
        errors = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errors["installabilityErrors"], [])
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["url"], self.url + "duocalc.webmanifest")
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        for key, value in [("name", "duocalc"), ("short_name", "duocalc"), ("start_url", "./"),
                           ("display", "standalone"), ("theme_color", "#a0a0a4")]:
            self.assertEqual(data[key], value, key)
        # Each icon is a PNG of the size it claims.
        icons = {icon["sizes"]: icon for icon in data["icons"]}
        self.assertEqual(sorted(icons), ["192x192", "512x512"])
        for sizes, icon in icons.items():
            self.assertEqual(icon["type"], "image/png")
            width, height = png_size(self.folder / icon["src"])
            self.assertEqual(f"{width}x{height}", sizes)
        # The tab's icon is the project's vector icon, written into the page.
        icon = self.script("return document.querySelector('link[rel=icon]').href")
        kind, _, data = icon.partition(",")
        self.assertEqual(kind, "data:image/svg+xml;base64")
        self.assertEqual(base64.b64decode(data), ICON.read_bytes())

    def test_the_worker_keeps_the_page_for_use_with_no_server(self):
        self.worker_ready()
        self.assertEqual(self.controlled_after_reload(), self.url + "service_worker.js")
        self.assertEqual(self.cache_names(), [cache_name(self.folder)])
        self.stop_server()
        self.controlled_after_reload()
        self.assertEqual(self.driver.title[:4], "4 al")

    def test_a_new_build_replaces_the_cache_of_the_old(self):
        self.worker_ready()
        self.controlled_after_reload()
        old = cache_name(self.folder)
        # A new build: another page, and its worker written as the build does.
        page = self.folder / "index.html"
        page.write_text(page.read_text().replace("</main>", '<p id="new-build"></p></main>', 1))
        files = [self.folder / name for name in
                 ["index.html", "duocalc.webmanifest", "duocalc-192.png", "duocalc-512.png"]]
        subprocess.run(["node", WEB / "write_worker.js",
                        WEB / "installable" / "service_worker.js",
                        self.folder / "service_worker.js", *files], check=True)
        new = cache_name(self.folder)
        self.assertNotEqual(new, old)
        # The reload finds the new worker, which takes over once it has
        # filled its cache, and removes the old one.
        self.driver.refresh()
        self.wait_for(lambda: self.cache_names() == [new])
        self.controlled_after_reload()
        self.assertEqual(len(self.driver.find_elements(By.ID, "new-build")), 1)


if __name__ == "__main__":
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)
