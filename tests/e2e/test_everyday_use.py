"""Everyday use of the calculator through the real quorvel binary on its own X server with
openbox, driven by real keys (xdotool) and read through AT-SPI: the result reaching a screen
reader on the focused box, the history keys, the context menu from the keyboard, a pasted
expression of a million characters, Help without a working opener, the new-version dialog's
default button whatever the answer's timing, and removing history entries."""

import http.server
import os
import shutil
import socketserver
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (PATIENCE, Session, SkipSession, read_file, run_tests,  # noqa: E402
                             wait_for, walk)

BINARY = os.environ.get("QUORVEL_BINARY", "")
MODULE = os.environ.get("QUORVEL_UPDATE_MODULE", "")
EVALUATOR = os.environ.get("QUORVEL_EVALUATOR", "")
PRODUCT = "http://quorvel.example/product"


def history_bytes(entries):
    return b"".join(entry.encode() + b"\r\n" for entry in entries)


_SESSION = None


def pump_events():
    """Hands the events that came from the bus to their listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def shared_session():
    """The one desktop of this test process: the AT-SPI client library binds itself to the
    first session bus it meets, so every program run shares this session, one after another."""
    global _SESSION
    if _SESSION is None:
        session = Session(BINARY).__enter__()
        try:
            session.start_window_manager()
            session.turn_on_screen_reader()
            session.atspi()
        except BaseException:
            session.close()
            raise
        _SESSION = session
    return _SESSION


def tearDownModule():
    if _SESSION is not None:
        _SESSION.close()


class Desktop:
    """One run of the program in the shared session, with the given language, files beside it,
    desktop opener and PATH; found on the accessibility bus with its expression box focused."""

    def __init__(self, language="en_US.UTF-8", history=None, config=None, path=None,
                 opener=None, before_start=None):
        self.session = session = shared_session()
        self.pyatspi = session.atspi()
        # What an earlier run left behind goes: its files, its opener, its program.
        for name in os.listdir(session.program_dir):
            os.remove(os.path.join(session.program_dir, name))
        shutil.copy2(BINARY, session.program)
        if MODULE:
            shutil.copy2(MODULE, os.path.join(session.program_dir, "quorvel-update.so"))
        for name in os.listdir(session.stubs):
            os.remove(os.path.join(session.stubs, name))
        session.extra_environment = {"LANG": language}
        if history is not None:
            with open(self.file("history.ini"), "wb") as file:
                file.write(history_bytes(history))
        if config is not None:
            with open(self.file("config.ini"), "w") as file:
                file.write(config)
        self.opened = os.path.join(session.work, "opened.txt")
        if os.path.exists(self.opened):
            os.remove(self.opened)
        if opener is not None:
            session.stub_command("xdg-open", opener.replace("OPENED", self.opened))
        if path is not None:
            session.extra_environment["PATH"] = path
        if before_start is not None:
            before_start(session)
        # A popup menu is no child of the application on the bus; a screen reader learns of it
        # by the event that it is showing, and so does this test.
        self.popups = []
        self.heard_popup = self.keep_popup
        self.pyatspi.Registry.registerEventListener(self.heard_popup,
                                                    "object:state-changed:showing")
        session.start_program()
        try:
            self.app = wait_for(self.find_application, "the calculator on the accessibility bus")
            self.main = self.find(self.app, "dialog", lambda a: True)
            self.field = self.find(self.main, "text", lambda a: self.has(
                a, self.pyatspi.STATE_EDITABLE) and self.has(a, self.pyatspi.STATE_FOCUSED),
                "the focused expression box")
        except BaseException:
            self.close()
            raise

    def close(self):
        self.pyatspi.Registry.deregisterEventListener(self.heard_popup,
                                                      "object:state-changed:showing")
        app = self.session.app
        if app is not None and app.poll() is None:
            app.terminate()
            app.wait(PATIENCE)

    def file(self, name):
        return os.path.join(self.session.program_dir, name)

    def find_application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.session.app.pid:
                return app
        return None

    def find(self, root, role, test, what=None):
        return wait_for(lambda: next((a for a in walk(root) if a.getRoleName() == role
                                      and test(a)), None), what or role)

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def text_of(self, accessible):
        return accessible.queryText().getText(0, -1)

    def result_box(self):
        return self.find(self.main, "text", lambda a: self.has(a, self.pyatspi.STATE_READ_ONLY)
                         and not self.has(a, self.pyatspi.STATE_MULTI_LINE), "the result box")

    def keep_popup(self, event):
        try:
            if event.detail1 and event.source.getRoleName() == "popup menu":
                self.popups.append(event.source)
        except Exception:  # gone before the event was read: an earlier popup
            pass

    def showing(self, accessible):
        try:
            return self.has(accessible, self.pyatspi.STATE_SHOWING)
        except Exception:  # gone
            return False

    def showing_popup(self):
        """The items of the popup menu that is showing, by their names; none while none shows."""
        pump_events()
        for popup in reversed(self.popups):
            if self.showing(popup):
                return [item.name for item in walk(popup) if item.getRoleName() == "menu item"]
        return None

    def showing_popup_menu(self):
        pump_events()
        return next((popup for popup in reversed(self.popups) if self.showing(popup)), None)

    def open_list(self):
        """The names of the entries of the open drop-down list; none while it is closed."""
        for window in walk(self.app):
            if window.getRoleName() == "list" and self.has(window, self.pyatspi.STATE_SHOWING):
                return [item.name for item in walk(window) if item.getRoleName() == "list item"]
        return None

    def box_shows(self, text):
        wait_for(lambda: self.text_of(self.field) == text, "the expression box to show %r"
                 % text[:40])


class ResultReachesTheFocusedBox(unittest.TestCase):
    """A screen reader voices the focused object; the result must come on it."""

    def listen(self, desktop):
        from gi.repository import GLib
        events = []
        pyatspi = desktop.pyatspi

        def heard(event):
            source = event.source
            events.append((event.type, source.getRoleName(), source.name, source.description,
                           source.getState().contains(pyatspi.STATE_FOCUSED)))
        kind = "object:property-change:accessible-description"
        pyatspi.Registry.registerEventListener(heard, kind)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, heard, kind)
        context = GLib.MainContext.default()

        def heard_so_far():
            while context.iteration(False):
                pass
            return events
        return heard_so_far

    def calculate_and_hear(self, desktop, heard, expression, expected):
        heard().clear()
        desktop.session.type_text(expression)
        desktop.session.keys("Return")
        result = desktop.result_box()
        wait_for(lambda: desktop.text_of(result) == expected, "the result %r" % expected)
        wait_for(lambda: any(focused and description == expected
                             for _, _, _, description, focused in heard()),
                 "an event on the focused box carrying %r" % expected)
        desktop.session.keys("ctrl+a", "BackSpace")
        return [(role, name) for _, role, name, description, focused in heard()
                if focused and description == expected]

    def run_language(self, language, name):
        desktop = Desktop(language=language)
        self.addCleanup(desktop.close)
        heard = self.listen(desktop)
        self.assertEqual(desktop.field.name, name)
        # Every event that carries the result comes on the expression box, named by its label.
        spoken = self.calculate_and_hear(desktop, heard, "6*7", "42")
        self.assertEqual(set(spoken), {("text", name)})
        error = subprocess.run([EVALUATOR], input="1/0\n", capture_output=True,
                               text=True).stdout.strip()
        result = desktop.result_box()
        heard().clear()
        desktop.session.type_text("1/0")
        desktop.session.keys("Return")
        wait_for(lambda: desktop.text_of(result) not in ("", "42"), "the error message")
        shown = desktop.text_of(result)
        wait_for(lambda: any(focused and description == shown
                             for _, _, _, description, focused in heard()),
                 "an event on the focused box carrying the error message")
        # The same result twice is announced twice.
        desktop.session.keys("ctrl+a", "BackSpace")
        self.calculate_and_hear(desktop, heard, "6*7", "42")
        heard().clear()
        desktop.session.type_text("6*7")
        desktop.session.keys("Return")
        wait_for(lambda: any(focused and description == "42"
                             for _, _, _, description, focused in heard()),
                 "the same result announced again")
        self.assertEqual(desktop.field.name, name)
        # The result box is read-only and says so once: it is not also editable.
        self.assertFalse(desktop.has(result, desktop.pyatspi.STATE_EDITABLE))
        return shown, error

    def test_english(self):
        shown, error = self.run_language("en_US.UTF-8", "Expression")
        self.assertEqual(shown, error)

    def test_german(self):
        shown, error = self.run_language("de_DE.UTF-8", "Ausdruck")
        # Translated as shown, not the evaluator's English.
        self.assertNotEqual(shown, error)


class OrcaSpeaksTheResult(unittest.TestCase):
    """The screen reader itself, headless: what Orca's debug log says it spoke."""

    def start_orca(self):
        session = shared_session()
        self.log = os.path.join(session.work, "orca.log")
        # Orca refuses to start while another Orca of this user runs, and --replace would kill
        # that one: the tester's own screen reader, or another test run's. As root it gets a
        # process namespace of its own, where it sees no other Orca; otherwise the test is
        # skipped rather than take anyone's.
        command = ["orca", "--debug-file=" + self.log]
        if os.geteuid() == 0 and shutil.which("unshare") is not None:
            command = ["unshare", "--pid", "--fork", "--mount-proc"] + command
        elif subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            stdout=subprocess.DEVNULL).returncode == 0:
            raise SkipSession("another Orca runs for this user")
        self.orca = subprocess.Popen(command,
                                     env=session.environment, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL, process_group=0)
        self.addCleanup(self.stop_orca)
        registry = session.atspi().Registry

        def orca_listens():
            desktop = registry.getDesktop(0)
            return any(desktop.getChildAtIndex(index) is not None
                       and desktop.getChildAtIndex(index).name == "orca"
                       for index in range(desktop.childCount)) and os.path.getsize(self.log) > 0
        wait_for(orca_listens, "Orca on the accessibility bus")

    def stop_orca(self):
        if self.orca.poll() is None:
            os.killpg(self.orca.pid, 15)
            self.orca.wait(PATIENCE)

    def spoke(self, text):
        """Whether Orca's log has it spoken; each look presses Shift, which changes nothing in
        the window but has Orca log its echo, so the buffer fills and reaches the file."""
        shared_session().keys("shift")
        return any(line.startswith(repr(text)) for line in self.said()[self.heard_before:])

    def said(self):
        return [line.split("SPEECH OUTPUT: ", 1)[1]
                for line in (read_file(self.log) or "").splitlines() if "SPEECH OUTPUT: " in line]

    def test_orca_speaks_the_result_and_the_error(self):
        if shutil.which("orca") is None:
            raise SkipSession("orca is not installed")
        self.start_orca()
        spoken = {"en_US.UTF-8": ["42", "Divide By Zero Error"],
                  "de_DE.UTF-8": ["42", "Fehler: Division durch null"]}
        for language, texts in spoken.items():
            with self.subTest(language):
                desktop = Desktop(language=language)
                self.addCleanup(desktop.close)
                for expression, text in zip(("6*7", "1/0"), texts):
                    # Only what Orca says from here on counts.
                    self.heard_before = len(self.said())
                    desktop.session.keys("ctrl+a", "BackSpace")
                    desktop.session.type_text(expression)
                    desktop.session.keys("Return")
                    wait_for(lambda: self.spoke(text), "Orca to say %r" % text)
                desktop.close()


class HistoryKeys(unittest.TestCase):
    """Up and Down recall the history a, b, c (newest first) as a shell does."""

    ROWS = [
        ("UpShowsTheNewest", [], ["Up"], "a"),
        ("UpUpShowsTheSecond", [], ["Up", "Up"], "b"),
        ("UpUpDownShowsTheNewest", [], ["Up", "Up", "Down"], "a"),
        ("UpDownBringsBackTheEmptyBox", [], ["Up", "Down"], ""),
        ("TypedThenUpShowsTheNewest", ["5*5"], ["Up"], "a"),
        ("TypedThenUpDownBringsItBack", ["5*5"], ["Up", "Down"], "5*5"),
        ("AfterBrowsingAndEditingUpStartsOver", ["Up", "Up", "x"], ["Up", "Down"], "bx"),
        # Last: the calculation changes the history the rows above expect.
        ("AfterACalculationUpShowsIt", ["2*2", "Return", "ctrl+a", "BackSpace"], ["Up"], "2*2"),
    ]

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(history=["a", "b", "c"])
        cls.addClassCleanup(cls.desktop.close)

    def test_rows(self):
        desktop = self.desktop
        for name, before, keys, expected in self.ROWS:
            with self.subTest(name):
                # Each row starts from an empty box: an edit, which ends any browsing.
                desktop.session.keys("ctrl+a", "BackSpace")
                for key in before:
                    if len(key) == 1 or key == "5*5" or key == "2*2":
                        desktop.session.type_text(key)
                    else:
                        desktop.session.keys(key)
                desktop.session.keys(*keys)
                desktop.box_shows(expected)
                if name == "AfterACalculationUpShowsIt":
                    # The calculation went into the history, as the first entry.
                    self.assertEqual(read_file(desktop.file("history.ini")),
                                     "2*2\n" "a\n" "b\n" "c\n")

    def test_list_keys_still_open_the_list(self):
        desktop = self.desktop
        for keys in (["alt+Down"], ["F4"]):
            with self.subTest(keys[0]):
                desktop.session.keys(*keys)
                listed = wait_for(desktop.open_list, "the open list")
                self.assertEqual(listed[-3:], ["a", "b", "c"])
                desktop.session.keys("Escape")
                wait_for(lambda: desktop.open_list() is None, "the list to close")


class ContextMenuFromTheKeyboard(unittest.TestCase):
    def test_shift_f10_and_menu_open_it_naming_the_width(self):
        desktop = Desktop(history=["a"])
        self.addCleanup(desktop.close)
        for keys, width in ((["shift+F10"], 64), (["Menu"], 32)):
            with self.subTest(keys[0]):
                desktop.session.keys(*keys)
                items = wait_for(desktop.showing_popup, "the context menu")
                self.assertEqual(items, ["Integer Width (%d bits)..." % width, "Clear History"])
                # It opens at the expression box.
                popup = desktop.showing_popup_menu()
                box = desktop.field.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS)
                at = popup.queryComponent().getExtents(desktop.pyatspi.DESKTOP_COORDS)
                self.assertLess(abs(at.y - (box.y + box.height)), 40)
                desktop.session.keys("Down", "Return")
                dialog = desktop.find(desktop.app, "dialog",
                                      lambda a: a.name == "Set Integer Width", "the width dialog")
                # Tab from OK to the radio group, 32 bits the first time, then back to 64.
                desktop.session.keys("Tab", "Up" if width == 64 else "Down", "Return")
                wait_for(lambda: dialog.name != "Set Integer Width"
                         or not desktop.has(dialog, desktop.pyatspi.STATE_SHOWING),
                         "the width dialog to close")
                wait_for(lambda: "Bit=%d" % (96 - width) in (read_file(desktop.file(
                    "config.ini")) or ""), "the new width stored")
        desktop.session.keys("shift+F10")
        self.assertEqual(wait_for(desktop.showing_popup, "the context menu"),
                         ["Integer Width (64 bits)...", "Clear History"])
        desktop.session.keys("Escape")


class MillionCharacterPaste(unittest.TestCase):
    def test_paste_gives_the_evaluators_result_and_history_entry(self):
        if shutil.which("xclip") is None:
            raise SkipSession("xclip is not installed")
        # 499,999 terms of 1 and one of 11: exactly 10^6 characters.
        text = "1+" * 499999 + "11"
        self.assertEqual(len(text), 1000000)
        expected = subprocess.run([EVALUATOR], input=text + "\n", capture_output=True,
                                  text=True).stdout.strip()
        self.assertEqual(expected, "500010")
        desktop = Desktop()
        self.addCleanup(desktop.close)
        clip = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-loops", "1"],
                                stdin=subprocess.PIPE, env=desktop.session.environment)
        clip.stdin.write(text.encode())
        clip.stdin.close()
        desktop.session.keys("ctrl+v")
        wait_for(lambda: desktop.field.queryText().characterCount == len(text),
                 "the whole paste in the box")
        clip.wait(PATIENCE)
        desktop.session.keys("Return")
        result = desktop.result_box()
        wait_for(lambda: desktop.text_of(result) == expected, "the evaluator's result")
        with open(desktop.file("history.ini"), "rb") as file:
            self.assertEqual(file.read(), history_bytes([text]))


class HelpWithoutAnOpener(unittest.TestCase):
    CASES = [
        ("NoOpenerOnThePath", None),
        ("OpenerFails", "exit 1\n"),
    ]

    def test_help_reports_the_failure(self):
        for name, opener in self.CASES:
            with self.subTest(name):
                empty = tempfile.mkdtemp()
                self.addCleanup(shutil.rmtree, empty, True)
                desktop = Desktop(opener=opener, path=None if opener else empty)
                self.addCleanup(desktop.close)
                # Alt+H, then H: the Help item's access key.
                desktop.session.keys("alt+h")
                wait_for(desktop.showing_popup, "the Help menu")
                self.assertEqual(desktop.showing_popup(),
                                 ["About Calculator...", "Check for Updates", "Help"])
                desktop.session.keys("h")
                box = desktop.find(desktop.app, "alert", lambda a: any(
                    "Unable to open hyperlink:" in (child.name or "") for child in walk(a)),
                    "the message that the page could not be opened")
                desktop.session.keys("Return")
                wait_for(lambda: not desktop.has(box, desktop.pyatspi.STATE_SHOWING),
                         "the message to close")
                desktop.close()


class AccessKeysOfTheHelpMenu(unittest.TestCase):
    def test_about_and_update_by_their_keys(self):
        desktop = Desktop(config="[Web]\nUpdateUrl=http://127.0.0.1:9/version.txt\n")
        self.addCleanup(desktop.close)
        desktop.session.keys("alt+h", "a")
        about = desktop.find(desktop.app, "dialog", lambda a: a.name == "About Calculator",
                             "the about box")
        desktop.session.keys("Escape")
        wait_for(lambda: not desktop.has(about, desktop.pyatspi.STATE_SHOWING),
                 "the about box to close")
        desktop.session.keys("alt+h", "u")
        desktop.find(desktop.app, "push button", lambda a: a.name == "OK",
                     "the update dialog's answer")


class DelayedAnswer(http.server.BaseHTTPRequestHandler):
    delay = 0.0

    def do_GET(self):
        time.sleep(type(self).delay)
        body = b"9.9\n"
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, *args):
        pass


class NewVersionDefaultsToYes(unittest.TestCase):
    """Return opens the product page, however late the answer comes, over http and https."""

    DELAYS_MS = (0, 20, 100, 500)

    def serve(self, work, secure):
        server = socketserver.ThreadingTCPServer(("127.0.0.1", 0), DelayedAnswer)
        server.daemon_threads = True
        if secure:
            key, cert = os.path.join(work, "key.pem"), os.path.join(work, "cert.pem")
            subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes",
                            "-keyout", key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                            "-addext", "subjectAltName=IP:127.0.0.1"], check=True,
                           capture_output=True)
            context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
            context.load_cert_chain(cert, key)
            server.socket = context.wrap_socket(server.socket, server_side=True)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        return server.server_address[1]

    def trust_test_certificate(self, work):
        """Makes the program start in a mount namespace of its own, where the bundle of trusted
        certificates holds the test's one too; nothing outside that namespace changes."""
        if os.geteuid() != 0 or shutil.which("unshare") is None:
            raise SkipSession("trusting a test certificate needs root and unshare")
        system_bundle = "/etc/ssl/certs/ca-certificates.crt"
        bundle = os.path.join(work, "bundle.pem")
        with open(bundle, "wb") as out:
            for part in (system_bundle, os.path.join(work, "cert.pem")):
                with open(part, "rb") as file:
                    out.write(file.read())

        def wrap(session):
            # The program keeps its own folder, so its files land where the session put them;
            # each step execs the next, so the started process is the program itself.
            real = session.program + ".real"
            os.rename(session.program, real)
            with open(session.program, "w") as file:
                file.write("#!/bin/sh\nexec unshare -m sh -c 'mount --bind \"$0\" \"$1\" && "
                           "exec \"$2\"' '%s' '%s' '%s'\n" % (bundle, system_bundle, real))
            os.chmod(session.program, 0o700)
        return wrap

    def run_scheme(self, secure):
        work = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, work, True)
        port = self.serve(work, secure)
        scheme = "https" if secure else "http"
        desktop = Desktop(
            config="[Web]\nUpdateUrl=%s://127.0.0.1:%d/version.txt\nProductUrl=%s\n"
            % (scheme, port, PRODUCT),
            opener='printf "%s\\n" "$@" > "OPENED.part" && mv "OPENED.part" "OPENED"\n',
            before_start=self.trust_test_certificate(work) if secure else None)
        self.addCleanup(desktop.close)
        for delay in self.DELAYS_MS:
            with self.subTest(scheme=scheme, delay_ms=delay):
                DelayedAnswer.delay = delay / 1000.0
                if os.path.exists(desktop.opened):
                    os.remove(desktop.opened)
                desktop.session.keys("alt+h", "u")
                yes = desktop.find(desktop.app, "push button", lambda a: a.name == "Yes"
                                   and desktop.has(a, desktop.pyatspi.STATE_SHOWING), "Yes")
                self.assertTrue(desktop.has(yes, desktop.pyatspi.STATE_FOCUSED))
                desktop.session.keys("Return")
                self.assertEqual(wait_for(lambda: read_file(desktop.opened), "the product page"),
                                 PRODUCT + "\n")

    def test_http(self):
        self.run_scheme(False)

    def test_https(self):
        self.run_scheme(True)


class HistoryEntriesRemoved(unittest.TestCase):
    def test_shift_delete_and_clear_history(self):
        desktop = Desktop(history=["a", "b", "c"])
        self.addCleanup(desktop.close)
        desktop.session.keys("alt+Down")
        wait_for(desktop.open_list, "the open list")
        # The list opens on a; Down to b, then Shift+Delete: gone from the open list and from
        # the file at once.
        desktop.session.keys("Down", "shift+Delete")
        wait_for(lambda: read_file(desktop.file("history.ini")) == "a\nc\n", "b removed")
        with open(desktop.file("history.ini"), "rb") as file:
            self.assertEqual(file.read(), b"a\r\nc\r\n")
        self.assertEqual(desktop.open_list(), ["a", "c"])
        desktop.session.keys("Escape")

        # Clear History asks first; Return keeps the history.
        for answer, after in (("Return", b"a\r\nc\r\n"), ("Clear", b"")):
            desktop.session.keys("shift+F10")
            wait_for(desktop.showing_popup, "the context menu")
            desktop.session.keys("c")
            question = desktop.find(desktop.app, "alert", lambda a: True, "the question")
            if answer == "Return":
                desktop.session.keys("Return")
            else:
                clear = desktop.find(question, "push button", lambda a: a.name == "Clear")
                clear.queryAction().doAction(0)
            wait_for(lambda: not desktop.has(question, desktop.pyatspi.STATE_SHOWING),
                     "the question to close")
            wait_for(lambda: open(desktop.file("history.ini"), "rb").read() == after,
                     "history.ini to hold %r" % after)
        # Nothing is left to clear, and Up recalls nothing.
        desktop.session.keys("Up")
        desktop.box_shows("")
        desktop.session.keys("shift+F10")
        wait_for(desktop.showing_popup, "the context menu")
        desktop.session.keys("Escape")


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BINARY = sys.argv.pop(1)
    for tool, path in (("the update module", MODULE), ("quorvel-eval", EVALUATOR)):
        if not os.path.exists(path):
            sys.exit("%s is not at %r (QUORVEL_UPDATE_MODULE, QUORVEL_EVALUATOR)" % (tool, path))
    run_tests()
