"""The real quorvel binary in the user's language, on its own X server and accessibility bus.

Under LANG=de_DE.UTF-8 and zh_CN.UTF-8 the window manager's titles (read back with xprop) and
the result box's message for a missing bracket (read through AT-SPI) are the catalogue's; with
no language set (C, C.UTF-8, POSIX or nothing, whatever LANGUAGE says) they are English, and the
program's own Chinese texts are what zh_CN shows. A pseudo-language catalogue that the test
makes itself from the English catalogue's source texts, each wrapped in marks and made a third
longer, is dropped into translations/ beside the binary; a walk of every window through AT-SPI
then finds any text that escaped translation: one without the marks.
"""

import math
import os
import shutil
import subprocess
import sys
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Session, run_tests, wait_for, walk  # noqa: E402

BINARY = os.environ.get("QUORVEL_BINARY", "")
MODULE = os.environ.get("QUORVEL_UPDATE_MODULE", "")
LRELEASE = os.environ.get("QUORVEL_LRELEASE", "")
ENGLISH = os.environ.get("QUORVEL_ENGLISH_CATALOGUE", "")
OPEN, CLOSE = "\u27e6", "\u27e7"
UNSET = {"LANG": None, "LANGUAGE": None, "LC_ALL": None, "LC_MESSAGES": None}


SESSION = None


def setUpModule():
    # The accessibility client binds to the first bus it meets, so every run of the program
    # in this file shares one session: one X server, one bus.
    global SESSION
    SESSION = Session(BINARY).__enter__()
    unittest.addModuleCleanup(SESSION.close)
    SESSION.turn_on_screen_reader()


class Calculator:
    """One run of the program in the shared session, found on the accessibility bus."""

    def __init__(self, environment, prepare=None):
        self.session = SESSION
        self.pyatspi = self.session.atspi()
        self.session.extra_environment = dict(environment)
        if prepare is not None:
            prepare(self.session)
        self.session.start_program()
        try:
            self.app = wait_for(self._application, "the calculator on the accessibility bus")
            self.main = wait_for(lambda: self.frames()[0] if self.frames() else None,
                                 "the calculator window")
        except BaseException:
            self.close()
            raise

    def close(self):
        app = self.session.app
        if app is not None and app.poll() is None:
            app.terminate()
            app.wait(10)
        self.session.app = None

    def _application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == self.session.app.pid:
                return app
        return None

    def frames(self):
        """The program's top-level windows on screen, the first one first."""
        return [self.app.getChildAtIndex(index) for index in range(self.app.childCount)
                if self.app.getChildAtIndex(index) is not None
                and self.showing(self.app.getChildAtIndex(index))]

    def showing(self, accessible):
        return accessible.getState().contains(self.pyatspi.STATE_SHOWING)

    def find(self, root, role, predicate=lambda accessible: True, what=None):
        return wait_for(lambda: next((accessible for accessible in walk(root)
                                      if accessible.getRoleName() == role
                                      and predicate(accessible)), None),
                        what or role)

    def press(self, accessible, action_name):
        action = accessible.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        action.doAction(names.index(action_name))

    def text_of(self, accessible):
        return accessible.queryText().getText(0, -1)

    def window_titles(self):
        """_NET_WM_NAME of every window of the program, as the window manager reads it."""
        ids = self.session.run("xdotool", "search", "--pid", str(self.session.app.pid)).split()
        titles = []
        for window in ids:
            line = self.session.run("xprop", "-id", window.decode(), "_NET_WM_NAME").decode()
            if "=" in line:
                titles.append(line.split("=", 1)[1].strip().strip('"'))
        return titles

    def calculate(self, expression):
        field = self.find(self.main, "text", lambda a: a.getState().contains(
            self.pyatspi.STATE_EDITABLE), "the expression box")
        field.queryComponent().grabFocus()
        field.queryEditableText().setTextContents(expression)
        self.session.keys("Return")


def result_text(calculator):
    """The text of the read-only box right of the result label."""
    return [calculator.text_of(accessible) for accessible in walk(calculator.main)
            if accessible.getRoleName() == "text"
            and accessible.getState().contains(calculator.pyatspi.STATE_READ_ONLY)
            and calculator.showing(accessible)]


class RealLanguages(unittest.TestCase):
    def check(self, environment, title, bit_width_title, bracket):
        calculator = Calculator(environment)
        self.addCleanup(calculator.close)
        wait_for(lambda: title in calculator.window_titles(), "the title %r" % title)
        calculator.calculate("(1")
        wait_for(lambda: bracket in result_text(calculator), "the message %r" % bracket)
        calculator.session.keys("ctrl+b")
        wait_for(lambda: bit_width_title in calculator.window_titles(),
                 "the bit-width dialog titled %r" % bit_width_title)

    def test_german(self):
        self.check({"LANG": "de_DE.UTF-8"}, "Rechner", "Ganzzahlbreite festlegen", "')' fehlt")

    def test_simplified_chinese(self):
        self.check({"LANG": "zh_CN.UTF-8"}, "计算器", "设置整数位数", "缺少')'")

    def test_no_language_is_english(self):
        for name, environment in [
                ("unset", UNSET),
                ("C", dict(UNSET, LANG="C")),
                ("C.UTF-8", dict(UNSET, LANG="C.UTF-8")),
                ("POSIX", dict(UNSET, LANG="POSIX")),
                # gettext ignores LANGUAGE where the messages' locale is C, and so does the program.
                ("LANGUAGE under LC_ALL=C", dict(UNSET, LANG="de_DE.UTF-8", LC_ALL="C",
                                                 LANGUAGE="de")),
                ("LANGUAGE under LC_MESSAGES=C", dict(UNSET, LANG="C", LC_MESSAGES="C",
                                                      LANGUAGE="de"))]:
            with self.subTest(name):
                self.check(environment, "Calculator", "Set Integer Width", "Missing ')'")


def make_pseudo_catalogue(folder):
    """translations/quorvel_eo.qm in folder: every English text between the marks, a third
    longer, so that a text without them is one no catalogue reached."""
    tree = ElementTree.parse(ENGLISH)
    root = tree.getroot()
    root.set("language", "eo")
    for message in root.iter("message"):
        source = message.find("source").text
        translation = message.find("translation")
        translation.text = OPEN + source + "~" * math.ceil(len(source) / 3) + CLOSE
        translation.attrib.pop("type", None)
    os.makedirs(os.path.join(folder, "translations"), exist_ok=True)
    source_path = os.path.join(folder, "pseudo.ts")
    tree.write(source_path, encoding="utf-8", xml_declaration=True)
    subprocess.run([LRELEASE, "-silent", source_path, "-qm",
                    os.path.join(folder, "translations", "quorvel_eo.qm")], check=True)


class PseudoLanguage(unittest.TestCase):
    """Every text a window shows passed through the catalogue."""

    # What the toolkit itself writes, in its own catalogue, which the pseudo language has none
    # of: the message box's button.
    TOOLKIT_BUTTON = {"OK"}

    @classmethod
    def setUpClass(cls):
        for path in (LRELEASE, ENGLISH, MODULE):
            if not path or not os.path.exists(path):
                raise unittest.SkipTest("needs lrelease, the English catalogue and the module")

        def prepare(session):
            make_pseudo_catalogue(session.program_dir)
            # The update check asks where nothing answers, so its dialog says so.
            with open(os.path.join(session.program_dir, "config.ini"), "w") as config:
                config.write("[Web]\r\nUpdateUrl=http://127.0.0.1:9/version.txt\r\n")

        cls.calculator = Calculator({"LANG": "en_US.UTF-8", "LANGUAGE": "eo"}, prepare)
        cls.addClassCleanup(cls.calculator.close)

    def texts(self, root):
        """Every text shown under root: names, and the contents of text boxes, with where."""
        calculator = self.calculator
        shown = []
        for accessible in walk(root):
            if not calculator.showing(accessible):
                continue
            role = accessible.getRoleName()
            if accessible.name:
                shown.append((role, accessible.name))
            if role in ("text", "label"):
                try:
                    text = calculator.text_of(accessible)
                except NotImplementedError:
                    text = ""
                if text:
                    shown.append((role + " text", text))
        return shown

    def assert_translated(self, root, what, own=()):
        """own: texts that are the user's or the program's data, or the toolkit's."""
        escaped = [(role, text) for role, text in self.texts(root)
                   if OPEN not in text and text not in own]
        self.assertEqual(escaped, [], "texts of %s that escaped translation" % what)

    def wait_dialog(self, what):
        """The window the program opened over its main window."""
        return wait_for(lambda: self.calculator.frames()[-1]
                        if len(self.calculator.frames()) > 1 else None, what)

    def wait_closed(self, what):
        wait_for(lambda: len(self.calculator.frames()) == 1, what + " to close")

    def result_box(self):
        calculator = self.calculator
        return calculator.find(calculator.main, "text",
                               lambda a: "Result:" in a.name and not "formats" in a.name,
                               "the result box")

    def test_every_window(self):
        calculator = self.calculator
        main = calculator.main
        # Every message the result box shows.
        typed = ["(1", "1/0", "1%0", "1+", "2*nameless", "", "65"]
        result = self.result_box()
        for expression in typed[:-1]:
            before = calculator.text_of(result)
            calculator.calculate(expression)
            message = wait_for(lambda: calculator.text_of(result) != before
                               and calculator.text_of(result), "the message of %r" % expression)
            self.assertIn(OPEN, message, "the message of %r" % expression)

        # Expanded, with a result in the other formats: their labels are translated, their
        # values are not.
        # Ticked by its key: the window grows on the box's click, which a toggle through the
        # accessibility bus does not give.
        show = calculator.find(main, "check box", lambda a: "other formats" in a.name)
        show.queryComponent().grabFocus()
        wait_for(lambda: show.getState().contains(calculator.pyatspi.STATE_FOCUSED),
                 "the option's focus")
        calculator.session.keys("space")
        calculator.calculate(typed[-1])
        formats = wait_for(lambda: next(
            (text for text in (calculator.text_of(a) for a in walk(main)
                               if a.getRoleName() == "text") if "\t" in text), None),
            "the other formats")
        lines = formats.splitlines()
        self.assertEqual(len(lines), 5)
        for line in lines:
            self.assertIn(OPEN, line.split("\t", 1)[0], "the other-formats label of %r" % line)
        self.assert_translated(main, "the main window", own=set(typed) | {formats} | set(lines))

        # The Help menu.
        menu = calculator.find(main, "menu item", lambda a: "Help" in a.name and OPEN in a.name,
                               "the Help menu")
        calculator.press(menu, "ShowMenu")
        popup = calculator.find(menu, "popup menu", calculator.showing, "the Help popup")
        self.assert_translated(popup, "the Help popup")
        calculator.session.keys("Escape")
        wait_for(lambda: not calculator.showing(popup), "the Help popup to close")
        # The right-click menu is a popup window, which the toolkit leaves out of the
        # application's accessible children; it holds the bit-width command alone, whose text
        # the catalogue table of the window tests reads.

        # The bit-width dialog, while the main window still has the keyboard.
        calculator.session.keys("ctrl+b")
        self.check_dialog("the bit-width dialog")

        # Without its module, Help > Update says so in a message box; the files it names and the
        # loader's reasons are the system's.
        self.choose_from_help(menu, 1)
        box = self.wait_dialog("the message box")
        self.assert_translated(box, "the message box", own=self.TOOLKIT_BUTTON)
        calculator.session.keys("Return")
        self.wait_closed("the message box")
        shutil.copy2(MODULE, os.path.join(calculator.session.program_dir, "quorvel-update.so"))

        self.choose_from_help(menu, 0)
        self.check_dialog("the about box")
        self.choose_from_help(menu, 1)
        self.check_dialog("the update dialog", lambda texts: any("Connection" in text
                                                                 for _, text in texts))

    def check_dialog(self, what, answered=lambda texts: True):
        """The dialog over the main window, once answered says it is complete; Escape closes
        it. The about box's link is the site's address."""
        dialog = self.wait_dialog(what)
        wait_for(lambda: answered(self.texts(dialog)), what + " to be complete")
        site = {text for _, text in self.texts(dialog) if text.startswith("http://")}
        self.assert_translated(dialog, what, own=site)
        self.calculator.session.keys("Escape")
        self.wait_closed(what)

    def choose_from_help(self, menu, index):
        calculator = self.calculator
        calculator.press(menu, "ShowMenu")
        popup = calculator.find(menu, "popup menu", calculator.showing, "the Help popup")
        items = [a for a in walk(popup) if a.getRoleName() == "menu item"]
        calculator.press(items[index], "Press")


class RightToLeft(unittest.TestCase):
    """Under Arabic, Hebrew and Persian the window is mirrored, and what is typed is not. A
    language whose catalogue has not come yet is tried with the English texts under its name:
    the direction comes from the language."""

    @classmethod
    def setUpClass(cls):
        if not LRELEASE or not os.path.exists(LRELEASE):
            raise unittest.SkipTest("needs lrelease for the stand-in catalogues")

    def start(self, locale):
        language = locale.split("_")[0]
        catalogues = os.path.dirname(ENGLISH)
        stand_in = []

        def prepare(session):
            if os.path.exists(os.path.join(catalogues, "quorvel_%s.ts" % language)):
                return
            folder = os.path.join(session.program_dir, "translations")
            os.makedirs(folder, exist_ok=True)
            path = os.path.join(folder, "quorvel_%s.qm" % language)
            subprocess.run([LRELEASE, "-silent", ENGLISH, "-qm", path], check=True)
            stand_in.append(path)

        calculator = Calculator(dict(UNSET, LANG=locale + ".UTF-8"), prepare)
        self.addCleanup(lambda: [os.remove(path) for path in stand_in])
        self.addCleanup(calculator.close)
        return calculator

    @staticmethod
    def extents(calculator, accessible):
        box = accessible.queryComponent().getExtents(calculator.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def test_mirrored_window_and_left_to_right_numbers(self):
        for locale in ("ar_EG", "he_IL", "fa_IR"):
            with self.subTest(locale):
                calculator = self.start(locale)
                main = calculator.main
                window_x, _, window_width, _ = self.extents(calculator, main)
                result = calculator.find(main, "text", lambda a: a.getState().contains(
                    calculator.pyatspi.STATE_READ_ONLY) and calculator.showing(a)
                    and "\t" not in calculator.text_of(a), "the result box")
                box_x, box_y, box_width, box_height = self.extents(calculator, result)
                # The result's label: the label on the box's row.
                label = calculator.find(main, "label", lambda a: calculator.showing(a) and abs(
                    (self.extents(calculator, a)[1] + self.extents(calculator, a)[3] // 2)
                    - (box_y + box_height // 2)) < box_height, "the result's label")
                self.assertGreaterEqual(self.extents(calculator, label)[0], box_x + box_width,
                                        "the label stands right of its box")
                bar = calculator.find(main, "menu bar")
                item_x, _, item_width, _ = self.extents(calculator, bar.getChildAtIndex(0))
                self.assertGreater(item_x - window_x, window_x + window_width - item_x - item_width,
                                   "the menu bar starts at the right")
                field = calculator.find(main, "text", lambda a: a.getState().contains(
                    calculator.pyatspi.STATE_EDITABLE), "the expression box")
                field.queryComponent().grabFocus()
                field.queryEditableText().setTextContents("12+34")
                text = field.queryText()
                wait_for(lambda: text.characterCount == 5, "the typed expression")
                first = text.getCharacterExtents(0, calculator.pyatspi.DESKTOP_COORDS)
                last = text.getCharacterExtents(4, calculator.pyatspi.DESKTOP_COORDS)
                self.assertLess(first[0], last[0], "the expression reads left to right")
                calculator.close()


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BINARY = sys.argv.pop(1)
    run_tests()
