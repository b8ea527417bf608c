#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quorvel.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/ensure-packages.sh
source scripts/build-calculator.sh
ensure_packages "${quorvel_build_packages[@]}" "${quorvel_run_packages[@]}"

build_calculator build

if [ -x build/bin/quorvel ]; then
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
        echo "Run it under a virtual X server:  xvfb-run -a ./build/bin/quorvel" >&2
        echo "or use the command-line evaluator: ./build/bin/quorvel-eval '3.14*(1+3)'" >&2
        exit 1
    fi
    exec build/bin/quorvel "$@"
fi
echo "Type an expression per line; Ctrl+D ends."
exec build/bin/quorvel-eval "$@"
