"""The calculator on a dark desktop: the real quorvel binary started where Qt programs take a
dark colour scheme from the desktop (a KDE session's kdeglobals, which Qt reads itself), with
proof that the scheme reaches a plain Qt program. Every text of the main window, the Help popup,
the bit-width dialog, the about box and the link's message box must stand out from its
background by a contrast of at least 4.5:1 on the screen. Where each text lies comes from
AT-SPI."""

import collections
import os
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (  # noqa: E402
    PATIENCE, SETTLE_INTERVAL, Session, run_tests, wait_for, walk)

BINARY = os.environ.get("QUORVEL_BINARY", "")
PROBE = os.environ.get("QUORVEL_PALETTE_PROBE", "")
SITE = "http://quorvel.example/"
MINIMUM_CONTRAST = 4.5

# Breeze Dark's main colours, as a KDE desktop writes them.
DARK_SCHEME = """\
[Colors:Button]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:Selection]
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=239,240,241

[Colors:View]
BackgroundNormal=27,30,32
ForegroundNormal=239,240,241

[Colors:Window]
BackgroundNormal=42,46,50
ForegroundNormal=239,240,241
"""
DARK_DESKTOP = {"XDG_CURRENT_DESKTOP": "KDE", "KDE_SESSION_VERSION": "5"}


def luminance(rgb):
    def linear(channel):
        c = channel / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(one, other):
    light, dark = sorted((luminance(one), luminance(other)), reverse=True)
    return (light + 0.05) / (dark + 0.05)


def text_contrast(pixels):
    """The contrast of a text with its background: the background is the commonest colour, the
    text the colour that differs from it most among those drawn at least three times (the full
    ink of the strokes, not a stray edge pixel)."""
    counts = collections.Counter(pixels)
    background = counts.most_common(1)[0][0]
    inks = [colour for colour, count in counts.items() if count >= 3]
    ink = max(inks, key=lambda colour: contrast(colour, background))
    return contrast(ink, background), background, ink


class DarkDesktop(unittest.TestCase):
    maxDiff = None

    @classmethod
    def setUpClass(cls):
        cls.session = Session(BINARY, DARK_DESKTOP).__enter__()
        cls.addClassCleanup(cls.session.close)
        with open(os.path.join(cls.session.config_home, "kdeglobals"), "w") as scheme:
            scheme.write(DARK_SCHEME)
        cls.session.turn_on_screen_reader()
        cls.pyatspi = cls.session.atspi()

    def test_the_scheme_makes_a_plain_qt_program_dark(self):
        """Without this, the test below could pass on a desktop that was never dark."""
        environment = dict(self.session.environment, **DARK_DESKTOP)
        colours = subprocess.run([PROBE], env=environment, capture_output=True, text=True,
                                 check=True, timeout=30).stdout.split()
        self.assertEqual(colours, ["#2a2e32", "#eff0f1", "#1b1e20", "#eff0f1"])

    def test_every_text_reads_on_the_dark_desktop(self):
        session, pyatspi = self.session, self.pyatspi
        # The link's address cannot be opened: its message box shows.
        session.stub_command("xdg-open", "exit 4\n")
        session.start_program()
        app = wait_for(lambda: next(
            (a for a in self.applications() if a.get_process_id() == session.app.pid), None),
            "the calculator on the accessibility bus")
        main = self.find(app, "dialog", "Calculator")
        combo, field, result, formats = wait_for(lambda: self.boxes(main), "the window's boxes")
        self.focus(field)
        session.type_text("6*7")
        session.keys("Return")
        wait_for(lambda: result.queryText().getText(0, -1) == "42", "the result")
        show = self.find(main, "check box", "Show the results of other formats")
        self.click_on(show)
        wait_for(lambda: show.getState().contains(pyatspi.STATE_CHECKED), "the window to grow")

        regions = []
        top_of_combo = self.extents(combo)[1]
        group = self.extents(self.find(main, "panel", "Expression"))
        # The group box's title: the strip above the box it frames.
        regions.append(("group box title Expression",
                        (group[0], group[1], group[2] // 2, top_of_combo - group[1] - 1)))
        regions.append(("expression text", self.inset(self.extents(field), 2)))
        for role, name in (("label", "Result:"), ("label", "Results in other formats:"),
                           ("push button", "Calculate"), ("push button", "Exit"),
                           ("menu item", "Help")):
            regions.append(self.region_of(main, role, name))
        for name in ("Copy the result to the clipboard after calculating",
                     "Show the results of other formats"):
            regions.append(self.region_beside_indicator(main, "check box", name))
        regions.append(("result box text", self.inset(self.extents(result), 3)))
        regions.append(("other formats box text", self.inset(self.extents(formats), 3)))
        failures = self.unreadable(regions)

        # The owner-drawn Help popup: its texts begin 30 pixels into each item.
        popup = self.open_help_popup(main)
        regions = []
        for name in ("About Calculator...", "Check for Updates", "Help"):
            x, y, width, height = self.extents(self.find(popup, "menu item", name))
            regions.append(("menu item " + name, (x + 28, y + 2, width - 30, height - 4)))
        failures += self.unreadable(regions)
        session.keys("Escape", "Escape")

        # The bit-width dialog.
        self.focus(field)
        session.keys("ctrl+b")
        bits = self.find(app, "dialog", "Set Integer Width")
        regions = [self.region_of(bits, "push button", "OK"),
                   self.region_of(bits, "push button", "Cancel")]
        for name in ("32-bit", "64-bit"):
            regions.append(self.region_beside_indicator(bits, "radio button", name))
        x, y, width, height = self.extents(self.find(bits, "panel", "Integer width"))
        first = self.extents(self.find(bits, "radio button", "32-bit"))
        regions.append(("group box title Integer width", (x, y, width // 2, first[1] - y - 1)))
        failures += self.unreadable(regions)
        session.keys("Escape")
        wait_for(lambda: self.find_in(app, "dialog", "Set Integer Width") is None, "the dialog to close")

        # The about box, and the message box of its link.
        self.open_help_popup(main)
        session.keys("Return")
        about = self.find(app, "dialog", "About Calculator")
        # The link is found by its text alone: what a reader calls it is the other test's matter.
        link = wait_for(lambda: next(a for a in walk(about) if a.name == SITE), "the link")
        failures += self.unreadable([
            self.region_of(about, "label", "Calculator Version 2.2.2.4"),
            self.region_of(about, "label", "© 2026 The Quorvel developers"),
            self.region_of(about, "push button", "OK"),
            ("link " + SITE, self.extents(link))])
        self.click_on(link)
        message = wait_for(lambda: next((a for a in walk(app) if a.getRoleName() == "label"
                                         and a.name.startswith("Unable to open hyperlink")),
                                        None), "the link's message box")
        failures += self.unreadable([("message box text", self.extents(message))])

        self.assertEqual(failures, [], "texts that do not stand out from their background")

    # -- finding things

    def applications(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        return [desktop.getChildAtIndex(i) for i in range(desktop.childCount)]

    def boxes(self, main):
        """The expression box, its edit field, the result box and the other-formats box, found
        by their place in the window, not by their names."""
        combo = next(a for a in walk(main) if a.getRoleName() == "combo box")
        field = next(a for a in walk(combo) if a.getRoleName() == "text")
        result, formats = [a for a in walk(main) if a.getRoleName() == "text"
                           and a.parent.getRoleName() != "combo box"]
        return combo, field, result, formats

    def find_in(self, root, role, name):
        return next((a for a in walk(root) if a.getRoleName() == role and a.name == name), None)

    def find(self, root, role, name):
        return wait_for(lambda: self.find_in(root, role, name), "%s %r" % (role, name))

    def focus(self, field):
        """Gives field the keyboard by a click into it; a dialog that closed leaves no window
        active where no window manager hands the focus back."""
        self.click_on(field)
        wait_for(lambda: field.getState().contains(self.pyatspi.STATE_FOCUSED), "the focus")

    def open_help_popup(self, main):
        self.focus(self.boxes(main)[1])
        self.session.keys("alt+h")
        return wait_for(lambda: next(
            (a for a in walk(main) if a.getRoleName() == "popup menu"
             and a.getState().contains(self.pyatspi.STATE_SHOWING)), None), "the Help popup")

    def extents(self, accessible):
        box = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    @staticmethod
    def inset(box, by):
        x, y, width, height = box
        return x + by, y + by, width - 2 * by, height - 2 * by

    def click_on(self, accessible):
        x, y, width, height = self.extents(accessible)
        self.session.click(x + min(width // 2, 40), y + height // 2)

    # -- measuring

    def unreadable(self, regions):
        """The texts of regions (a name and a box each) that do not stand out from their
        background, one line each. A window may show before it is painted, so the screen is
        looked at again for a moment while some text does not read."""
        deadline = time.monotonic() + PATIENCE
        while True:
            shot = self.session.screenshot()
            failures = []
            for what, (x, y, width, height) in regions:
                pixels = shot.pixels(x, y, width, height)
                if not pixels:
                    failures.append("%s: nothing on the screen at %s" % (what, (x, y)))
                    continue
                ratio, background, ink = text_contrast(pixels)
                if ratio < MINIMUM_CONTRAST:
                    failures.append("%s: %.2f:1, text %s on %s" % (what, ratio, ink, background))
            if not failures or time.monotonic() > deadline:
                return failures
            time.sleep(SETTLE_INTERVAL)

    def region_of(self, root, role, name):
        return "%s %s" % (role, name), self.extents(self.find(root, role, name))

    def region_beside_indicator(self, root, role, name):
        """The text of a check box or radio button, right of its square indicator."""
        x, y, width, height = self.extents(self.find(root, role, name))
        return "%s %s" % (role, name), (x + height + 4, y, width - height - 4, height)


if __name__ == "__main__":
    if len(sys.argv) > 2:
        PROBE = sys.argv.pop(2)
        BINARY = sys.argv.pop(1)
    run_tests()
