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
write services/Store.h '#pragma once' '#include <unistd.h>'
write update/Check.h '#pragma once' '#include "services/Store.h"' '#include <curl/curl.h>'
write controls/CBox.h '#pragma once' '#include "resources/Table.h"' '#include "services/Store.h"' \
    '#include <QWidget>'
write update/dialog/CCheckDlg.h '#pragma once' '#include "controls/CBox.h"' '#include "update/Check.h"' \
    '#include <QDialog>'
write app/CMainDlg.h '#pragma once' '#include "controls/CBox.h"' '#include "update/Check.h"' \
    '#include <QMainWindow>'
write cli/Lines.h '#pragma once' '#include "engine/Value.h"'
write independent/Rules.h '#pragma once' '#include "numeric/Power.h"' '#include <string>'
write tests/app/CMainDlgTest.cpp '#include "app/CMainDlg.h"' '#include "update/dialog/CCheckDlg.h"'

# The README shows the table of layers as the script writes it, between its marker and the end
# of the block behind it.
readme() {
    { echo '# A project'; echo; echo '<!-- scripts/check-layers.sh --print -->'; echo '```'
      "$check" --print; echo '```'; } >"$tree/README.md"
}
readme
"$check" "$tree" >/dev/null || { echo "FAIL: the tree that keeps its layers did not pass" >&2; exit 1; }

failed=0
# The README's table must be the script's: a layer added to what the README says it builds on
# is reported.
sed -i 's|^cli/ *builds on engine$|cli/           builds on services engine|' "$tree/README.md"
if report=$("$check" "$tree" 2>&1) || [[ $report != *"README.md: the Layout's table"* ]]; then
    echo "FAIL ReadmeTableDiffers: ${report:-passed}" >&2
    failed=1
fi
readme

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
NumericIncludesEngine|numeric/Power.h|#include "engine/Value.h"|numeric builds on nothing
NumericIncludesQt|numeric/Power.h|#include <QtMath>|numeric includes no Qt header
EngineIncludesServices|engine/Value.h|#include "services/Store.h"|engine builds on numeric
EngineIncludesQt|engine/Value.h|#include <QString>|engine includes no Qt header
ServicesIncludeQtModuleHeader|services/Store.h|#include <QtCore/QString>|services includes no Qt header
ServicesIncludeControls|services/Store.h|#include "controls/CBox.h"|services builds on nothing
ServicesIncludeEngine|services/Store.h|#include "engine/Value.h"|services builds on nothing
UpdateCheckIncludesQt|update/Check.h|  #  include <QObject>|update includes no Qt header
UpdateCheckIncludesItsDialog|update/Check.h|#include "update/dialog/CCheckDlg.h"|update builds on services
ControlsIncludeApp|controls/CBox.h|#include "app/CMainDlg.h"|controls builds on resources services
ControlsIncludeEngine|controls/CBox.h|#include "engine/Value.h"|controls builds on resources services
ControlsIncludeUpdateDialog|controls/CBox.h|#include "update/dialog/CCheckDlg.h"|controls builds on
AppIncludesUpdateDialog|app/CMainDlg.h|#include "update/dialog/CCheckDlg.h"|app builds on
UpdateDialogIncludesApp|update/dialog/CCheckDlg.h|#include "app/CMainDlg.h"|update/dialog builds on
CliIncludesControls|cli/Lines.h|#include "controls/CBox.h"|cli builds on engine
CliIncludesServices|cli/Lines.h|#include "services/Store.h"|cli builds on engine
CliIncludesQt|cli/Lines.h|#include <QCoreApplication>|cli includes no Qt header
ResourcesIncludeServices|resources/Table.h|#include "services/Store.h"|resources builds on nothing
IndependentIncludesTheEngine|independent/Rules.h|#include "engine/Value.h"|independent builds on numeric
BareNameInALayer|app/CMainDlg.h|#include "CBox.h"|name the header by its folder
BareNameInATest|tests/app/CMainDlgTest.cpp|#include "CMainDlg.h"|name the header by its folder
ROWS
exit "$failed"
