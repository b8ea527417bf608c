"""The calculator as a screen reader meets it: the real quorvel binary on its own X server and
accessibility bus, read and driven through AT-SPI only. Every control that takes the focus is
found by its role and the name its label gives it; Calculate is pressed through its action and
the result read through the text interface; the Help menu, its owner-drawn items and the about
box's link are opened through their actions."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import Session, read_file, run_tests, wait_for, walk  # noqa: E402

BINARY = os.environ.get("QUORVEL_BINARY", "")
SITE = "http://quorvel.example/"


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = Session(BINARY).__enter__()
        cls.addClassCleanup(cls.session.close)
        cls.session.turn_on_screen_reader()
        cls.pyatspi = cls.session.atspi()
        cls.opened = os.path.join(cls.session.work, "opened.txt")
        # The desktop's opener, replaced by one that records what it was asked to open.
        cls.session.stub_command(
            "xdg-open", 'printf "%%s\\n" "$@" > "%s.part" && mv "%s.part" "%s"\n'
            % (cls.opened, cls.opened, cls.opened))
        cls.session.start_program()
        cls.app = wait_for(cls.find_application, "the calculator on the accessibility bus")
        cls.main = wait_for(lambda: cls.find_in(cls.app, "dialog", "Calculator"),
                            "the calculator window")

    @classmethod
    def find_application(cls):
        desktop = cls.pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == cls.session.app.pid:
                return app
        return None

    @classmethod
    def find_in(cls, root, role, name):
        for accessible in walk(root):
            if accessible.getRoleName() == role and accessible.name == name:
                return accessible
        return None

    def find(self, root, role, name):
        return wait_for(lambda: self.find_in(root, role, name), "%s %r" % (role, name))

    def has(self, accessible, state):
        return accessible.getState().contains(state)

    def press(self, accessible, action_name):
        action = accessible.queryAction()
        names = [action.getName(index) for index in range(action.nActions)]
        self.assertIn(action_name, names, "%s %r offers no %s action"
                      % (accessible.getRoleName(), accessible.name, action_name))
        action.doAction(names.index(action_name))

    def text_of(self, accessible):
        return accessible.queryText().getText(0, -1)

    def test_1_every_focusable_control_is_named_by_its_label(self):
        pyatspi = self.pyatspi
        # Shown, the other-formats box takes the focus too.
        show = self.find(self.main, "check box", "Show the results of other formats")
        height = self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
        self.press(show, "Toggle")
        wait_for(lambda: self.has(show, pyatspi.STATE_CHECKED), "the option to be ticked")
        # Ticked by a screen reader, the option does what a click does: the window grows to
        # show the box, and the option is stored.
        wait_for(lambda: self.main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).height
                 > height, "the window to grow")
        config = os.path.join(self.session.program_dir, "config.ini")
        wait_for(lambda: "ShowDetail=1" in (read_file(config) or ""), "ShowDetail=1 stored")

        expected = [
            ("combo box", "Expression"),
            ("text", "Expression"),  # the combo box's edit field
            ("push button", "Calculate"),
            ("push button", "Exit"),
            ("text", "Result:"),
            ("check box", "Copy the result to the clipboard after calculating"),
            ("check box", "Show the results of other formats"),
            ("text", "Results in other formats:"),
        ]
        for role, name in expected:
            control = self.find(self.main, role, name)
            self.assertTrue(self.has(control, pyatspi.STATE_FOCUSABLE), "%s %r" % (role, name))
        unnamed = [accessible.getRoleName() for accessible in walk(self.main)
                   if self.has(accessible, pyatspi.STATE_FOCUSABLE)
                   and self.has(accessible, pyatspi.STATE_SHOWING) and not accessible.name]
        self.assertEqual(unnamed, [], "focusable controls without a name")

        # The labels say which box they label.
        for label_text in ("Result:", "Results in other formats:"):
            label = self.find(self.main, "label", label_text)
            targets = [relation.getTarget(0) for relation in label.getRelationSet()
                       if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR]
            self.assertEqual([target.getRoleName() for target in targets], ["text"], label_text)

    def test_2_calculate_through_its_action_and_read_the_result(self):
        pyatspi = self.pyatspi
        field = self.find(self.main, "text", "Expression")
        field.queryComponent().grabFocus()
        wait_for(lambda: self.has(field, pyatspi.STATE_FOCUSED), "the expression box's focus")
        self.session.type_text("6*7")
        wait_for(lambda: self.text_of(field) == "6*7", "the typed expression")

        self.press(self.find(self.main, "push button", "Calculate"), "Press")
        result = self.find(self.main, "text", "Result:")
        self.assertEqual(wait_for(lambda: self.text_of(result) == "42" and "42",
                                  "the result 42"), "42")
        self.assertTrue(self.has(result, pyatspi.STATE_READ_ONLY))
        formats = self.find(self.main, "text", "Results in other formats:")
        self.assertEqual(self.text_of(formats).splitlines()[:2],
                         ["Decimal\t: 42", "Hex\t: 0x2A"])

    def test_3_help_menu_and_the_about_link_through_their_actions(self):
        pyatspi = self.pyatspi
        help_menu = self.find(self.main, "menu item", "Help")
        self.press(help_menu, "ShowMenu")
        popup = wait_for(lambda: next(
            (child for child in walk(help_menu) if child.getRoleName() == "popup menu"
             and self.has(child, pyatspi.STATE_SHOWING)), None), "the Help popup")
        items = [(child.getRoleName(), child.name) for child in walk(popup)
                 if child is not popup]
        self.assertEqual(items, [("menu item", "About Calculator..."),
                                 ("menu item", "Check for Updates"), ("menu item", "Help")])

        self.press(self.find(popup, "menu item", "About Calculator..."), "Press")
        about = self.find(self.app, "dialog", "About Calculator")
        self.find(about, "label", "Calculator Version 2.2.2.4")
        link = self.find(about, "link", SITE)
        self.assertEqual(link.description, SITE)
        self.assertTrue(self.has(link, pyatspi.STATE_FOCUSABLE), "Tab cannot reach the link")
        self.press(link, "Press")
        opened = wait_for(lambda: read_file(self.opened), "the site to be opened")
        self.assertEqual(opened, SITE + "\n")
        wait_for(lambda: self.has(link, pyatspi.STATE_VISITED), "the link to show it was visited")

        self.press(self.find(about, "push button", "OK"), "Press")
        wait_for(lambda: self.find_in(self.app, "dialog", "About Calculator") is None,
                 "the about box to close")

    def test_4_the_width_dialog_names_its_group_and_its_checked_button(self):
        pyatspi = self.pyatspi
        # A click gives the window the keyboard: where no window manager runs, the closed
        # about box left no window active.
        field = self.find(self.main, "text", "Expression")
        box = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        self.session.click(box.x + box.width // 2, box.y + box.height // 2)
        wait_for(lambda: self.has(field, pyatspi.STATE_FOCUSED), "the expression box's focus")
        self.session.keys("ctrl+b")
        dialog = self.find(self.app, "dialog", "Set Integer Width")
        group = self.find(dialog, "panel", "Integer width")
        buttons = [(child.getRoleName(), child.name, self.has(child, pyatspi.STATE_CHECKED))
                   for child in walk(group) if child is not group]
        self.assertEqual(buttons, [("radio button", "32-bit", False),
                                   ("radio button", "64-bit", True)])
        # Tab from OK lands on the checked button, which a reader then reads with its group.
        checked = self.find(group, "radio button", "64-bit")
        self.session.keys("Tab")
        wait_for(lambda: self.has(checked, pyatspi.STATE_FOCUSED), "the checked button's focus")
        self.assertEqual(checked.parent.name, "Integer width")
        self.session.keys("Escape")
        wait_for(lambda: self.find_in(self.app, "dialog", "Set Integer Width") is None,
                 "the dialog to close")

    def test_5_exit_through_its_action(self):
        self.press(self.find(self.main, "push button", "Exit"), "Press")
        self.assertEqual(self.session.wait_for_exit(), 0)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        BINARY = sys.argv.pop(1)
    run_tests()
