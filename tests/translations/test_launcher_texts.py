"""The launcher's texts follow the window's language.

The desktop's launchers read the desktop entry through GLib, which falls back from zh_HK to zh and
then to the untranslated key, never to zh_TW; the window, by its own choice of catalogue, speaks
Traditional Chinese there. Every locale the window translates must find the same language in the
desktop entry by GLib's own fallback, and the metainfo must carry the same languages.
"""

import glob
import os
import sys
import unittest
import xml.etree.ElementTree as ElementTree

import gi

gi.require_version("GLib", "2.0")
from gi.repository import GLib  # noqa: E402

SOURCE = os.environ.get("QUORVEL_SOURCE_DIR",
                        os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DESKTOP_ENTRY = os.path.join(SOURCE, "resources", "quorvel.desktop")
METAINFO = os.path.join(SOURCE, "packaging", "example.quorvel.Quorvel.metainfo.xml")
GROUP = "Desktop Entry"
KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def catalogues():
    return sorted(os.path.basename(path)[len("quorvel_"):-len(".ts")]
                  for path in glob.glob(os.path.join(SOURCE, "translations", "quorvel_*.ts")))


def has_catalogue(name):
    return name in catalogues()


# Locales whose catalogue is another locale's: (locale, the catalogue the window chooses).
FALLBACKS = [
    ("zh_HK.UTF-8", "zh_TW"),
    ("zh_MO.UTF-8", "zh_TW"),
    ("zh_SG.UTF-8", "zh_CN"),
    ("zh", "zh_CN"),
    ("pt_PT.UTF-8", "pt_PT" if has_catalogue("pt_PT") else "pt_BR"),
    ("pt_AO.UTF-8", "pt_BR"),
    ("nb_NO.UTF-8", "nb"),
    ("nn_NO.UTF-8", "nn"),
    ("sv_FI.UTF-8", "sv"),
    ("de_AT.UTF-8", "de"),
    ("de_CH.UTF-8", "de"),
    ("fr_CA.UTF-8", "fr"),
    ("es_MX.UTF-8", "es"),
    ("ru_UA.UTF-8", "ru"),
    ("en_GB.UTF-8", "en"),
    ("fa_IR.UTF-8", "fa"),
    ("it_CH.UTF-8", "it"),
    ("nl_BE.UTF-8", "nl"),
    ("C", "en"),
    ("C.UTF-8", "en"),
]


class LauncherTexts(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.entry = GLib.KeyFile()
        cls.entry.load_from_file(DESKTOP_ENTRY, GLib.KeyFileFlags.KEEP_TRANSLATIONS)

    def text(self, key, catalogue):
        """The entry's own text of key for the catalogue's language; English has the plain key."""
        name = key if catalogue == "en" else "%s[%s]" % (key, catalogue)
        return self.entry.get_value(GROUP, name)

    def check(self, locale, catalogue):
        for key in KEYS:
            with self.subTest(locale=locale, key=key):
                self.assertEqual(self.entry.get_locale_string(GROUP, key, locale),
                                 self.text(key, catalogue))

    def test_every_catalogue_finds_its_own_texts(self):
        for catalogue in catalogues():
            self.check(catalogue, catalogue)

    def test_a_locale_without_its_own_catalogue_finds_the_windows_language(self):
        for locale, catalogue in FALLBACKS:
            self.check(locale, catalogue)

    def test_the_metainfo_carries_the_desktop_entrys_languages(self):
        entry_languages = {key[key.index("[") + 1:-1]
                           for key in self.entry.get_keys(GROUP)[0] if "[" in key}
        root = ElementTree.parse(METAINFO).getroot()
        for tag in ("name", "summary"):
            with self.subTest(tag=tag):
                languages = {element.get(XML_LANG) for element in root.findall(tag)
                             if element.get(XML_LANG) is not None}
                self.assertEqual(languages, entry_languages)
        paragraphs = [element.get(XML_LANG) for element in root.find("description")]
        for language in entry_languages:
            with self.subTest(paragraphs=language):
                self.assertEqual(paragraphs.count(language), paragraphs.count(None))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
