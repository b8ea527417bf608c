#!/usr/bin/env bash
# The layer check on a small tree of one header per layer: the tree as it stands passes, and
# each row adds one include that must fail with its reason.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check-layers.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

write() { mkdir -p "$tree/$(dirname "$1")" && printf '%s\n' "${@:2}" >"$tree/$1"; }
write numeric/Power.h '#pragma once' '#include <cmath>'
write engine/Value.h '#pragma once' '#include "numeric/Power.h"' '#include <string>'
write resources/Table.h '#pragma once'
write services/Store.h '#pragma once' '#include "engine/Value.h"' '#include <unistd.h>'
write update/Check.h '#pragma once' '#include "services/Store.h"' '#include <curl/curl.h>'
write controls/CBox.h '#pragma once' '#include "resources/Table.h"' '#include "services/Store.h"' \
    '#include <QWidget>'
write update/dialog/CCheckDlg.h '#pragma once' '#include "controls/CBox.h"' '#include "update/Check.h"' \
    '#include <QDialog>'
write app/CMainDlg.h '#pragma once' '#include "controls/CBox.h"' '#include "update/Check.h"' \
    '#include <QMainWindow>'
write cli/Lines.h '#pragma once' '#include "engine/Value.h"' '#include "services/Store.h"'
write tests/app/CMainDlgTest.cpp '#include "app/CMainDlg.h"' '#include "update/dialog/CCheckDlg.h"'

"$check" "$tree" >/dev/null || { echo "FAIL: the tree that keeps its layers did not pass" >&2; exit 1; }

failed=0
# name | file | added line | what the report must say
while IFS='|' read -r name file added expected; do
    cp "$tree/$file" "$tree/$file.kept"
    printf '%s\n' "$added" >>"$tree/$file"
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
NumericIncludesEngine|numeric/Power.h|#include "engine/Value.h"|numeric may include only numeric
NumericIncludesQt|numeric/Power.h|#include <QtMath>|numeric is toolkit-free
EngineIncludesServices|engine/Value.h|#include "services/Store.h"|engine may include only engine
EngineIncludesQt|engine/Value.h|#include <QString>|engine is toolkit-free
ServicesIncludeQtModuleHeader|services/Store.h|#include <QtCore/QString>|services is toolkit-free
ServicesIncludeControls|services/Store.h|#include "controls/CBox.h"|services may include only
UpdateCheckIncludesQt|update/Check.h|  #  include <QObject>|update is toolkit-free
UpdateCheckIncludesItsDialog|update/Check.h|#include "update/dialog/CCheckDlg.h"|update may include only
ControlsIncludeApp|controls/CBox.h|#include "app/CMainDlg.h"|controls may include only
ControlsIncludeUpdateDialog|controls/CBox.h|#include "update/dialog/CCheckDlg.h"|controls may include only
AppIncludesUpdateDialog|app/CMainDlg.h|#include "update/dialog/CCheckDlg.h"|app may include only
UpdateDialogIncludesApp|update/dialog/CCheckDlg.h|#include "app/CMainDlg.h"|update/dialog may include only
CliIncludesControls|cli/Lines.h|#include "controls/CBox.h"|cli may include only
CliIncludesQt|cli/Lines.h|#include <QCoreApplication>|cli is toolkit-free
ResourcesIncludeServices|resources/Table.h|#include "services/Store.h"|resources may include only
BareNameInALayer|app/CMainDlg.h|#include "CBox.h"|name the header by its folder
BareNameInATest|tests/app/CMainDlgTest.cpp|#include "CMainDlg.h"|name the header by its folder
ROWS
exit "$failed"
