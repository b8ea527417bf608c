#!/usr/bin/env python3
"""Checks the names of the program's code against the naming rule of CONTRIBUTING.md, from the
tags universal-ctags reads out of the sources:

  - the C prefix only on the historical classes listed below (and in CONTRIBUTING.md);
  - type letters after m_ only in the members of those classes and of TCalcExpr, and there the
    letter says the member's type (m_b a bool, m_n an integer, m_str a string, m_p a pointer,
    m_cr a colour, m_rc a rectangle, m_size a size);
  - functions in PascalCase, but for the toolkit's own virtual functions, which an override
    keeps, constructors, destructors and operators.

Usage: check-names.py [SOURCE_DIR]   (the project's folder by default). Each break is reported
as FILE:LINE: what is wrong, and the check ends with status 1 when there is one.
"""

import json
import os
import re
import subprocess
import sys

# The classes that keep the calculator's historical names, with their type letters.
HISTORICAL_CLASSES = [
    "CQuorvelApp", "CQuorvelDlg", "CAboutDlg", "CSetBitDlg", "CUpdateDlg", "CSimpleDlg",
    "CSmartCombo", "CHyperLink", "CMenuEx", "CImageList", "CMenuExStyle",
]
# The engine's template keeps its T and its members' letters.
LETTERED_CLASSES = set(HISTORICAL_CLASSES) | {"TCalcExpr"}

# The program's own code; tests, benchmarks and the fuzz target follow their frameworks.
FOLDERS = ["engine", "services", "update", "controls", "app", "cli", "resources", "independent"]

INTEGER = r"(unsigned|signed|int|long|short|std::u?int\d+_t|std::size_t|size_t|qsizetype|UINT|" \
          r"DWORD|LONG|WORD|BYTE)"
# What each type letter says, as a pattern of the member's type.
LETTERS = {
    "b": r"^bool$",
    "n": r"^(const )?(" + INTEGER + r"( " + INTEGER + r")*)$",
    "str": r"^(const )?(std::string|QString)$",
    "p": r"(\*|unique_ptr|shared_ptr|QPointer)",
    "cr": r"^(QColor|QRgb|COLORREF)$",
    "rc": r"^(QRect|QRectF|RECT)$",
    "size": r"^(QSize|QSizeF|SIZE)$",
}
# The controls of a dialog carry their kind instead: any type.
CONTROL_LETTERS = ["btn", "chk", "cmb", "edt", "stc", "act"]
LETTERED = re.compile(r"^m_(" + "|".join(sorted(list(LETTERS) + CONTROL_LETTERS, key=len,
                                                reverse=True)) + r")[A-Z]")


def tags(root):
    command = ["ctags", "--output-format=json", "--fields=+KSzpt", "--fields-C++=+{properties}",
               "--kinds-C++=+p", "--languages=C++", "--langmap=C++:+.h", "-R", "-f", "-"]
    folders = [folder for folder in FOLDERS if os.path.isdir(os.path.join(root, folder))]
    result = subprocess.run(command + folders, cwd=root, capture_output=True, text=True,
                            check=True)
    for line in result.stdout.splitlines():
        tag = json.loads(line)
        if tag.get("_type") == "tag":
            yield tag


def line_of(root, tag):
    """The line of the tag's pattern in its file, for the report."""
    pattern = tag.get("pattern", "")
    text = pattern[2:-2] if pattern.startswith("/^") else pattern.strip("/")
    text = text.rstrip("$").replace("\\/", "/").replace("\\\\", "\\")
    try:
        with open(os.path.join(root, tag["path"]), encoding="utf-8") as source:
            for number, line in enumerate(source, 1):
                if line.rstrip("\n") == text:
                    return number
    except OSError:
        pass
    return 0


def breaks(root):
    found = list(tags(root))
    # An override is marked where it is declared; its definition elsewhere keeps the name too.
    overrides = {(tag.get("scope", "").split("::")[-1], tag["name"]) for tag in found
                 if "override" in tag.get("properties", "").split(",")}
    for tag in found:
        name, kind = tag["name"], tag["kind"]
        if name.startswith("__anon") or "::" in name:
            continue  # a lambda, or a declaration the tags misread
        scope = tag.get("scope", "").split("::")[-1]
        if scope == "std":
            continue  # a static_assert the tags took for a declaration
        properties = tag.get("properties", "").split(",")
        where = f"{tag['path']}:{line_of(root, tag)}"
        if kind in ("class", "struct") and re.match(r"^C[A-Z][a-z]", name) and \
                name not in HISTORICAL_CLASSES:
            yield f"{where}: {name}: the C prefix belongs to the historical classes only"
        elif kind == "member" and name.startswith("m_"):
            lettered = LETTERED.match(name)
            if not lettered:
                continue
            if scope not in LETTERED_CLASSES:
                yield f"{where}: {scope}::{name}: a type letter outside the historical classes"
                continue
            letter = lettered.group(1)
            if letter in LETTERS:
                declared = tag.get("typeref", "").removeprefix("typename:").strip()
                if not re.search(LETTERS[letter], declared):
                    yield f"{where}: {scope}::{name}: m_{letter} does not say its type, {declared}"
        elif kind in ("function", "prototype"):
            if name.startswith(("operator", "~")) or name == scope or name == "main":
                continue
            if re.match(r"^k[A-Z]", name):
                continue  # a constant that the tags took for a function
            if "override" in properties or (scope, name) in overrides:
                continue  # the toolkit's virtual function keeps its name
            if not name[0].isupper():
                owner = f"{scope}::" if scope else ""
                yield f"{where}: {owner}{name}: functions are in PascalCase"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    found = sorted(set(breaks(root)))
    for report in found:
        print(f"check-names: {report}", file=sys.stderr)
    if found:
        print(f"check-names: {len(found)} name(s) break the rule", file=sys.stderr)
        return 1
    print("check-names: every name keeps the rule")
    return 0


if __name__ == "__main__":
    sys.exit(main())
