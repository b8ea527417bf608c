"""A private desktop for end-to-end tests of the real quorvel binary.

Each session has its own folder, its own X server (Xvfb on a display it picks itself), its own
D-Bus session bus with the accessibility bus behind it, a screen reader's switch turned on, and
the program copied into the folder so that its files land there. Everything it starts runs in
process groups of its own and is ended with it.

The AT-SPI client library reads the bus address when it is first used, so a test process makes
one session and imports pyatspi only after it has started (see Session.atspi).
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest


def _desktop_rules():
    """The rules of scripts/desktop-deadlines.env, which the shell and C++ harnesses keep too."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), os.pardir, os.pardir,
                        "scripts", "desktop-deadlines.env")
    rules = {}
    with open(path) as file:
        for line in file:
            name, equals, value = line.strip().partition("=")
            if equals and not name.startswith("#"):
                rules[name] = int(value)
    return rules


_RULES = _desktop_rules()
PATIENCE = float(_RULES["QUORVEL_DESKTOP_PATIENCE_S"])  # to wait for a window, a bus, an answer
POLL_INTERVAL = _RULES["QUORVEL_DESKTOP_POLL_MS"] / 1000.0  # between two questions
SETTLE_INTERVAL = _RULES["QUORVEL_DESKTOP_SETTLE_MS"] / 1000.0  # between two readings that agree
KEY_DELAY_MS = str(_RULES["QUORVEL_DESKTOP_KEY_DELAY_MS"])


class SkipSession(unittest.SkipTest):
    """The machine lacks a tool the session needs."""


def wait_for(ask, what, patience=PATIENCE):
    """Asks until the answer is truthy; fails naming what never came."""
    deadline = time.monotonic() + patience
    while True:
        try:
            answer = ask()
        except Exception:  # an accessible that went away, a window not yet there
            answer = None
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(POLL_INTERVAL)


def read_file(path):
    """The file's text; none while it does not exist."""
    try:
        with open(path) as file:
            return file.read()
    except FileNotFoundError:
        return None


def walk(accessible):
    """The accessible and everything below it."""
    yield accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def _read_line(fd):
    data = b""
    while not data.endswith(b"\n"):
        chunk = os.read(fd, 1)
        if not chunk:
            break
        data += chunk
    os.close(fd)
    return data.decode().strip()


class Session:
    def __init__(self, binary, environment=None):
        for tool in ("Xvfb", "dbus-daemon", "xdotool", "import"):
            if shutil.which(tool) is None:
                raise SkipSession(tool + " is not installed")
        self.binary = binary
        self.extra_environment = dict(environment or {})
        self.work = tempfile.mkdtemp(prefix="quorvel-desktop-")
        self.program_dir = os.path.join(self.work, "program")
        self.home = os.path.join(self.work, "home")
        self.config_home = os.path.join(self.work, "config")
        self.stubs = os.path.join(self.work, "stubs")
        runtime = os.path.join(self.work, "runtime")
        for folder in (self.program_dir, self.home, self.config_home, self.stubs, runtime):
            os.makedirs(folder, mode=0o700)
        self.program = os.path.join(self.program_dir, "quorvel")
        shutil.copy2(binary, self.program)
        self.environment = dict(
            os.environ,
            HOME=self.home,
            XDG_CONFIG_HOME=self.config_home,
            XDG_RUNTIME_DIR=runtime,
            QT_QPA_PLATFORM="xcb",
            PATH=self.stubs + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
        )
        # The program speaks the tester's language otherwise; a test that wants one sets it.
        self.environment["LANG"] = "C.UTF-8"
        for name in ("LANGUAGE", "LC_ALL", "LC_MESSAGES",
                     "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "XDG_CURRENT_DESKTOP",
                     "KDE_SESSION_VERSION", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
                     "QT_ACCESSIBILITY", "AT_SPI_BUS_ADDRESS", "DBUS_SESSION_BUS_ADDRESS"):
            self.environment.pop(name, None)
        self._groups = []
        self._processes = []
        self.app = None

    # -- start and end

    def __enter__(self):
        try:
            self._start_display()
            self._start_bus()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def close(self):
        if self.app is not None and self.app.poll() is None:
            self.app.terminate()
            try:
                self.app.wait(5)
            except subprocess.TimeoutExpired:
                self.app.kill()
                self.app.wait()
        for group in reversed(self._groups):
            try:
                os.killpg(group, signal.SIGTERM)
            except ProcessLookupError:
                pass
        for process in self._processes:
            process.wait()
        self._groups.clear()
        self._processes.clear()
        shutil.rmtree(self.work, ignore_errors=True)

    def _spawn(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.environment), process_group=0,
                                   stdout=kwargs.pop("stdout", subprocess.DEVNULL),
                                   stderr=subprocess.DEVNULL, **kwargs)
        self._groups.append(process.pid)
        self._processes.append(process)
        return process

    def _start_display(self):
        # Xvfb picks a free display and writes its number to the descriptor it is given.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=[write_end])
        os.close(write_end)
        number = _read_line(read_end)
        if not number:
            raise AssertionError("Xvfb did not start")
        self.environment["DISPLAY"] = ":" + number
        if shutil.which("xdpyinfo") is not None:
            wait_for(lambda: subprocess.run(["xdpyinfo"], env=self.environment,
                                            capture_output=True).returncode == 0,
                     "the X server to take connections")

    def _start_bus(self):
        # The accessibility bus is started by the session bus when first asked for; the
        # services it starts inherit this environment and this process group.
        read_end, write_end = os.pipe()
        self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
                    pass_fds=[write_end])
        os.close(write_end)
        address = _read_line(read_end)
        if not address:
            raise AssertionError("the session bus did not start")
        self.environment["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_window_manager(self):
        """openbox on the session's display, with a configuration folder of its own; returns once
        it manages the screen."""
        if shutil.which("openbox") is None:
            raise SkipSession("openbox is not installed")
        folder = os.path.join(self.work, "openbox")
        os.makedirs(folder)
        self._spawn(["openbox"], env=dict(self.environment, HOME=folder,
                                          XDG_CONFIG_HOME=os.path.join(folder, "config"),
                                          XDG_CACHE_HOME=os.path.join(folder, "cache")))
        # A window manager that manages the screen names its check window on the root.
        wait_for(lambda: b"window id" in self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"),
                 "openbox to manage the screen")

    def turn_on_screen_reader(self):
        """Sets the switch a screen reader sets; programs then talk to the accessibility bus."""
        self._export_to_client()
        try:
            from gi.repository import Gio, GLib
        except ImportError:
            raise SkipSession("PyGObject is not installed (Debian package python3-gi)")
        bus = Gio.DBusConnection.new_for_address_sync(
            self.environment["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                      GLib.Variant("(ssv)", ("org.a11y.Status", "ScreenReaderEnabled",
                                             GLib.Variant("b", True))),
                      None, Gio.DBusCallFlags.NONE, int(PATIENCE * 1000), None)

    def _export_to_client(self):
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "HOME", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.environment[name]

    def atspi(self):
        """The pyatspi module, bound to this session's accessibility bus."""
        self._export_to_client()
        try:
            import pyatspi
        except ImportError:
            raise SkipSession("pyatspi is not installed (Debian package python3-pyatspi)")
        return pyatspi

    # -- the program

    def start_program(self):
        environment = dict(self.environment, **self.extra_environment)
        # A variable given as None is left out.
        environment = {name: value for name, value in environment.items() if value is not None}
        log_path = os.path.join(self.work, "program.log")
        with open(log_path, "w") as log:
            self.app = subprocess.Popen([self.program], env=environment,
                                        stdout=subprocess.DEVNULL, stderr=log)
        try:
            self.app.wait(2)
        except subprocess.TimeoutExpired:
            return self.app
        with open(log_path) as log:
            raise AssertionError("the program ended at once (%s): %s"
                                 % (self.app.returncode, log.read()))

    def wait_for_exit(self):
        return wait_for(lambda: self.app.poll() is not None, "the program to end") and \
            self.app.returncode

    def stub_command(self, name, script):
        """A program of the given name, first on the program's PATH."""
        path = os.path.join(self.stubs, name)
        with open(path, "w") as stub:
            stub.write("#!/bin/sh\n" + script)
        os.chmod(path, 0o700)
        return path

    # -- the X server

    def run(self, *argv):
        return subprocess.run(argv, env=self.environment, check=True, capture_output=True,
                              timeout=PATIENCE).stdout

    def keys(self, *keys):
        self.run("xdotool", "key", "--delay", KEY_DELAY_MS, *keys)

    def type_text(self, text):
        self.run("xdotool", "type", "--delay", KEY_DELAY_MS, text)

    def click(self, x, y):
        self.run("xdotool", "mousemove", str(x), str(y), "click", "1")

    def screenshot(self):
        """The whole screen as a Screen of 8-bit RGB pixels."""
        return Screen.from_ppm(self.run("import", "-window", "root", "-depth", "8", "ppm:-"))


class Screen:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    @classmethod
    def from_ppm(cls, data):
        fields = []
        at = 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            start = at
            while not data[at:at + 1].isspace():
                at += 1
            fields.append(data[start:at])
        if fields[0] != b"P6" or fields[3] != b"255":
            raise AssertionError("not an 8-bit binary PPM screenshot")
        width, height = int(fields[1]), int(fields[2])
        return cls(width, height, data[at + 1:at + 1 + width * height * 3])

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return tuple(self.rgb[at:at + 3])

    def pixels(self, left, top, width, height):
        """The pixels of a rectangle, clipped to the screen."""
        right, bottom = min(left + width, self.width), min(top + height, self.height)
        return [self.pixel(x, y) for y in range(max(top, 0), bottom)
                for x in range(max(left, 0), right)]


def run_tests():
    """Runs the unittest cases of the calling script; when a missing tool skipped them all, the
    exit code is 77, which CTest reports as skipped."""
    import sys
    import unittest
    # The client library's own deprecation notices would bury the test's report.
    result = unittest.main(exit=False, verbosity=2, warnings="ignore").result
    skipped = [reason for _, reason in result.skipped]
    if skipped and result.testsRun == len(skipped):
        print("SKIPPED:", skipped[0])
        sys.exit(77)
    sys.exit(0 if result.wasSuccessful() else 1)
