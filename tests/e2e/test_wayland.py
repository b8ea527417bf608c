"""The calculator natively on Wayland: the real quorvel binary on a headless sway of its own, as
an ordinary user (sway refuses root) in a runtime folder of the test's. wayvnc gives the seat a
keyboard and a pointer for the whole session (no client connects to it): without it the seat
has none, pointer commands reach nobody, and each wtype run adds and drops its own keyboard and
loses the first keys. Keys come from wtype, the pointer from swaymsg, pictures from grim, the
clipboard from wl-paste, and the windows, their places and app ids from sway's tree.

The test skips itself only where the compositor cannot start."""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import PATIENCE, Screen, read_file, run_tests, wait_for  # noqa: E402

BINARY = os.environ.get("QUORVEL_BINARY", "")
APP_ID = os.environ.get("QUORVEL_APP_ID", "")
NOBODY = 65534
SITE = "http://quorvel.example/"
# What the program draws, as the X tests know it too.
ITEM_BLUE = (140, 190, 235)  # an item of the Help popup
LINK_BLUE = (0, 0, 238)  # a link not visited
HOVER = (48, 140, 198)  # the palette's highlight, the link's hover colour
SWAY_CONFIG = "output * bg #336699 solid_color\n"


class Compositor:
    """sway, wayvnc and the program, each in a process group of its own, in one folder."""

    def __init__(self, binary):
        self.work = tempfile.mkdtemp(prefix="quorvel-wayland-")
        os.chmod(self.work, 0o755)
        self.runtime = os.path.join(self.work, "runtime")
        self.home = os.path.join(self.work, "home")
        self.app_dir = os.path.join(self.work, "app")
        for folder in (self.runtime, self.home, self.app_dir):
            os.mkdir(folder, 0o700)
        self.program = os.path.join(self.app_dir, "quorvel")
        shutil.copy(binary, self.program)
        with open(os.path.join(self.home, "sway.conf"), "w") as config:
            config.write(SWAY_CONFIG)
        self.as_user = []
        if os.geteuid() == 0:
            for root, folders, files in os.walk(self.work):
                for name in [root] + [os.path.join(root, f) for f in folders + files]:
                    os.chown(name, NOBODY, NOBODY)
            self.as_user = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY,
                            "--clear-groups", "--"]
        self.environment = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "LANG": "C.UTF-8",
        }
        self.processes = []
        self.app = None

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(PATIENCE)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        shutil.rmtree(self.work, ignore_errors=True)

    def _spawn(self, argv, log, **environment):
        with open(os.path.join(self.work, log), "w") as output:
            process = subprocess.Popen(self.as_user + argv, env=dict(self.environment,
                                                                     **environment),
                                       stdin=subprocess.DEVNULL, stdout=output,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)
        return process

    def log(self, name):
        return read_file(os.path.join(self.work, name)) or ""

    def start(self):
        """sway and wayvnc; raises SkipTest when the compositor cannot start here."""
        if shutil.which("sway") is None:
            raise unittest.SkipTest("sway is not installed (Debian package sway)")
        sway = self._spawn(["sway", "-c", os.path.join(self.home, "sway.conf")], "sway.log",
                           WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                           WLR_RENDERER="pixman", WLR_HEADLESS_OUTPUTS="1")

        def sockets():
            if sway.poll() is not None:
                return "ended"
            names = os.listdir(self.runtime)
            display = [n for n in names if n.startswith("wayland-") and not n.endswith(".lock")]
            ipc = [n for n in names if n.startswith("sway-ipc.")]
            return display and ipc and (display[0], ipc[0])

        try:
            found = wait_for(sockets, "the compositor's sockets", 2 * PATIENCE)
        except AssertionError:
            found = "never came"
        if not isinstance(found, tuple):
            raise unittest.SkipTest("the compositor cannot start here (%s): %s"
                                    % (found, self.log("sway.log")[-600:]))
        self.environment["WAYLAND_DISPLAY"] = found[0]
        self.environment["SWAYSOCK"] = os.path.join(self.runtime, found[1])
        self._spawn(["wayvnc", "-u", os.path.join(self.runtime, "vnc.sock")], "wayvnc.log")
        # Keyboard and pointer: capabilities 1 and 2.
        wait_for(lambda: all(seat["capabilities"] == 3 for seat in self.json("get_seats")),
                 "wayvnc's keyboard and pointer on the seat")

    def start_program(self):
        self.app = self._spawn([self.program], "program.log", QT_QPA_PLATFORM="wayland")
        return self.app

    # -- the tools

    def run(self, *argv):
        return subprocess.run(self.as_user + list(argv), env=self.environment, check=True,
                              capture_output=True, timeout=PATIENCE).stdout

    def json(self, kind):
        return json.loads(self.run("swaymsg", "-r", "-t", kind))

    def keys(self, *argv):
        self.run("wtype", *argv)

    def press_until(self, keys, answer, what):
        """Presses keys, and again while answer does not come within a few seconds: a virtual
        keyboard's first keys now and then go missing while a window takes the keyboard. A
        key that never works still fails the test."""
        deadline = time.monotonic() + PATIENCE
        while True:
            self.keys(*keys)
            try:
                return wait_for(answer, what, min(5.0, max(0.1, deadline - time.monotonic())))
            except AssertionError:
                if time.monotonic() > deadline:
                    raise

    def pointer(self, *command):
        self.run("swaymsg", "seat", "seat0", "cursor", *command)

    def click(self, x, y, held_until=None):
        """A click; with held_until, the button stays down until it answers, as a person holds
        it while a menu opens: the compositor lets a popup take the pointer only while the
        button that opened it is down, and a busy program may answer the press late."""
        # wlroots sends no motion where the pointer enters a surface, and menus highlight on
        # motion: one pixel more makes one.
        self.pointer("set", str(x - 1), str(y))
        self.pointer("move", "1", "0")
        self.pointer("press", "button1")
        answer = None
        try:
            if held_until is not None:
                answer = wait_for(held_until[0], held_until[1])
        finally:
            self.pointer("release", "button1")
        return answer

    def clipboard(self):
        try:
            return self.run("wl-paste", "--no-newline").decode()
        except subprocess.CalledProcessError:
            return None

    def screenshot(self):
        return Screen.from_ppm(self.run("grim", "-t", "ppm", "-"))

    def keep_screenshot(self, name):
        folder = os.environ.get("QUORVEL_E2E_SHOTS")
        if folder:
            with open(os.path.join(folder, "wayland-%s.png" % name), "wb") as shot:
                shot.write(self.run("grim", "-"))

    def windows(self):
        """The program's windows in sway's tree: name, app id, rectangle, focus and shell."""
        found = []

        def visit(node):
            if node.get("pid") == self.app.pid:
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                visit(child)
        visit(self.json("get_tree"))
        return found

    def window(self, name):
        return next((w for w in self.windows() if w.get("name") == name), None)

    def settled_window(self, name):
        """The window once sway has placed it: two readings of its place a moment apart agree
        (a window that has just mapped may still get its title bar and move)."""
        last = [None]

        def settled():
            now = self.window(name)
            place = now and now.get("visible") and now["rect"]
            agreed = place and place == last[0]
            last[0] = place
            if not agreed:
                time.sleep(0.1)
            return agreed and now
        return wait_for(settled, "the window %r to settle" % name)


def read_bytes(path):
    """The file's bytes, line ends as they are; none while it does not exist."""
    try:
        with open(path, "rb") as file:
            return file.read()
    except FileNotFoundError:
        return None


def bounding_box(screen, area, colour):
    """The box of the pixels of one colour inside area (x, y, width, height), or None."""
    x0, y0, width, height = area
    xs, ys = [], []
    for y in range(max(y0, 0), min(y0 + height, screen.height)):
        for x in range(max(x0, 0), min(x0 + width, screen.width)):
            if screen.pixel(x, y) == colour:
                xs.append(x)
                ys.append(y)
    return (min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1) if xs else None


def area(window):
    rect = window["rect"]
    return rect["x"], rect["y"], rect["width"], rect["height"]


class NativeWayland(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Compositor(BINARY)
        cls.addClassCleanup(cls.session.close)
        cls.session.start()
        cls.session.start_program()
        cls.main = cls.session.settled_window("Calculator")

    def popup_box(self, below):
        """The Help popup's items on the screen, under the window's top edge."""
        x, y, width, height = area(below)
        return bounding_box(self.session.screenshot(), (x, y, width, height), ITEM_BLUE)

    def test_1_the_window_is_native_and_named_as_its_desktop_entry(self):
        self.assertEqual(self.main["shell"], "xdg_shell")
        self.assertEqual(self.main["app_id"], APP_ID)
        self.session.keep_screenshot("main")

    def test_2_type_enter_and_the_result_reaches_the_clipboard(self):
        session = self.session
        session.keys("6*7")
        session.keys("-k", "Return")
        self.assertEqual(wait_for(lambda: session.clipboard() == "42" and "42",
                                  "the result on the clipboard"), "42")
        history = os.path.join(session.app_dir, "history.ini")
        self.assertEqual(wait_for(lambda: read_bytes(history), "history.ini"), b"6*7\r\n")

    def test_3_alt_h_and_the_pointer_open_the_help_menu(self):
        session = self.session
        session.keys("-M", "alt", "h", "-m", "alt")
        wait_for(lambda: self.popup_box(self.main), "the Help popup opened by Alt+H")
        session.keep_screenshot("help-menu")
        session.keys("-k", "Escape")
        wait_for(lambda: self.popup_box(self.main) is None, "the popup to close")

        # "Help" is the first thing on the menu bar, at the window's top left.
        x, y, _, _ = area(session.settled_window("Calculator"))
        box = session.click(x + 20, y + 8, (lambda: self.popup_box(self.main),
                                            "the Help popup opened by the pointer"))
        session.keep_screenshot("help-menu-by-pointer")
        # Its first item is About.
        session.click(box[0] + 40, box[1] + 11)
        self.__class__.about = session.settled_window("About Calculator")

    def test_4_the_link_hovers_on_a_one_step_enter_and_leave(self):
        session = self.session
        session.pointer("set", "1", "1")
        link = wait_for(lambda: bounding_box(session.screenshot(), area(self.about), LINK_BLUE),
                        "the link in the about box")
        centre = (link[0] + link[2] // 2, link[1] + link[3] // 2)
        # One step onto the link, no motion over it.
        session.pointer("set", str(centre[0]), str(centre[1]))
        wait_for(lambda: bounding_box(session.screenshot(), link, LINK_BLUE) is None
                 and bounding_box(session.screenshot(), link, HOVER),
                 "the link drawn hovered")
        session.keep_screenshot("about-hovered")
        session.pointer("set", "1", "1")
        wait_for(lambda: bounding_box(session.screenshot(), link, HOVER) is None
                 and bounding_box(session.screenshot(), link, LINK_BLUE),
                 "the link drawn unhovered after the pointer left")
        session.press_until(["-k", "Escape"], lambda: session.window("About Calculator") is None,
                            "the about box to close")

    def test_5_ctrl_b_opens_the_width_dialog_and_esc_closes_it(self):
        session = self.session
        wait_for(lambda: session.window("Calculator")["focused"], "the main window's focus")
        session.press_until(["-M", "ctrl", "b", "-m", "ctrl"],
                            lambda: session.window("Set Integer Width"), "the width dialog")
        session.keep_screenshot("integer-width")
        session.press_until(["-k", "Escape"], lambda: session.window("Set Integer Width") is None,
                            "the width dialog to close")

    def test_6_esc_ends_the_program(self):
        session = self.session
        wait_for(lambda: session.window("Calculator")["focused"], "the main window's focus")
        session.press_until(["-k", "Escape"], lambda: session.app.poll() is not None,
                            "the program to end")
        self.assertEqual(session.app.returncode, 0, session.log("program.log"))


if __name__ == "__main__":
    if len(sys.argv) > 2:
        APP_ID = sys.argv.pop(2)
        BINARY = sys.argv.pop(1)
    run_tests()
