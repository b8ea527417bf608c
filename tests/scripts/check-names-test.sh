#!/usr/bin/env bash
# The names check on a small tree that keeps the rule: it passes as it stands, and each row adds
# one declaration that must fail with its reason.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-names.py
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

write() { mkdir -p "$tree/$(dirname "$1")" && printf '%s\n' "${@:2}" >"$tree/$1"; }
write services/Store.h '#pragma once' '#include <string>' \
    'class Store {' 'public:' '    int Size() const { return m_count; }' 'private:' \
    '    int m_count = 0;' '    std::string m_name;' '};'
write controls/CSmartCombo.h '#pragma once' '#include <QComboBox>' \
    'class CSmartCombo : public QComboBox {' 'public:' '    void OnEditChange();' \
    'protected:' '    void paintEvent(QPaintEvent* event) override;' 'private:' \
    '    bool m_bCompleting = false;' '    unsigned m_nLastSelStart = 0;' \
    '    QString m_strTyped;' '    const Store* m_pStore = nullptr;' '    QColor m_crText;' \
    '    QPixmap m_buttonImage;' '};'
write controls/CSmartCombo.cpp '#include "controls/CSmartCombo.h"' \
    'void CSmartCombo::paintEvent(QPaintEvent* event) {}'

"$check" "$tree" >/dev/null || { echo "FAIL: the tree that keeps the rule did not pass" >&2; exit 1; }

failed=0
# name | file | added lines (\n between them) | what the report must say
while IFS='|' read -r name file added expected; do
    cp "$tree/$file" "$tree/$file.kept"
    printf '%b\n' "$added" >>"$tree/$file"
    if report=$("$check" "$tree" 2>&1); then
        echo "FAIL $name: passed" >&2
        failed=1
    elif [[ $report != *"$file:"*"$expected"* ]]; then
        echo "FAIL $name: the report does not say \"$expected\" for $file:" >&2
        echo "$report" >&2
        failed=1
    fi
    mv "$tree/$file.kept" "$tree/$file"
done <<'ROWS'
PrefixOnAClassOutsideTheList|services/Store.h|class CStoreLocale {};|CStoreLocale: the C prefix belongs to the historical classes only
PrefixOnAStruct|services/Store.h|struct CEntry { int value; };|CEntry: the C prefix
TypeLetterOutsideTheHistoricalClasses|services/Store.h|class Cache {\n    bool m_bFull = false;\n};|Cache::m_bFull: a type letter outside the historical classes
PointerLetterOutsideTheHistoricalClasses|services/Store.h|class Cache {\n    int* m_pData = nullptr;\n};|Cache::m_pData: a type letter outside
BoolLetterOnAnInteger|controls/CSmartCombo.h|class CSmartCombo {\n    int m_bCount = 0;\n};|CSmartCombo::m_bCount: m_b does not say its type, int
IntegerLetterOnAString|controls/CSmartCombo.h|class CSmartCombo {\n    std::string m_nName;\n};|CSmartCombo::m_nName: m_n does not say its type
StringLetterOnAView|controls/CSmartCombo.h|class CSmartCombo {\n    std::string_view m_strName;\n};|CSmartCombo::m_strName: m_str does not say its type
PointerLetterOnAValue|controls/CSmartCombo.h|class CSmartCombo {\n    Store m_pStore;\n};|CSmartCombo::m_pStore: m_p does not say its type
MemberFunctionInCamelCase|services/Store.h|class Cache {\npublic:\n    int size() const;\n};|Cache::size: functions are in PascalCase
FreeFunctionInCamelCase|services/Store.h|int countEntries(const Store& store);|countEntries: functions are in PascalCase
ToolkitNameWithoutOverride|controls/CSmartCombo.h|class CSmartCombo {\n    void resizeEvent(QResizeEvent* event);\n};|CSmartCombo::resizeEvent: functions are in PascalCase
ROWS
exit "$failed"
