#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the tree; inspects the Debian package
# (lintian, its fields, files, changelogs and hardening) and has the packaged calculator open
# its help page; and checks where an installed calculator keeps its files: beside the executable
# of a portable copy or of a copy in a writable folder of one's own, and in the user's
# configuration folder for an install into the configured prefix or a system folder, even when
# run as root.
# Usage: check-install.sh BUILD_DIR DEB   (DEB as packaging/build-deb.sh makes it)
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
chmod 755 "$work"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$source/scripts/virtual-desktop.sh"
version=$(sed -n 's/^project(Quorvel VERSION \([0-9.]*\) .*/\1/p' "$source/CMakeLists.txt")

echo "-- install into a temporary prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/quorvel bin/quorvel-eval lib/quorvel/quorvel-update.so \
         share/applications/example.quorvel.Quorvel.desktop \
         share/metainfo/example.quorvel.Quorvel.metainfo.xml \
         share/icons/hicolor/16x16/apps/quorvel.png share/icons/hicolor/32x32/apps/quorvel.png \
         share/icons/hicolor/48x48/apps/quorvel.png share/icons/hicolor/256x256/apps/quorvel.png \
         share/icons/hicolor/scalable/apps/quorvel.svg \
         share/man/man1/quorvel.1.gz share/man/man1/quorvel-eval.1.gz \
         share/doc/quorvel/copyright share/doc/quorvel/changelog.gz \
         share/doc/quorvel/changelog.Debian.gz \
         share/doc/quorvel/help.html share/doc/quorvel/index.html share/doc/quorvel/version.txt; do
    [ -e "$prefix/$f" ] || fail "missing $f in the installed tree"
done
desktop-file-validate "$prefix/share/applications/example.quorvel.Quorvel.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/example.quorvel.Quorvel.metainfo.xml" >/dev/null \
    || fail "the metainfo file does not validate"
[ "$("$prefix/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "installed quorvel-eval"

echo "-- the Debian package"
[ "$(basename "$deb")" = "quorvel_${version}_$(dpkg --print-architecture).deb" ] || fail "package file $(basename "$deb")"
# Errors and warnings fail; an override in the package needs its reason on the line above it.
lintian --fail-on error,warning "$deb" >"$work/lintian" 2>&1 || lintian_failed=1
grep -v '^running with root' "$work/lintian" || true
[ -z "${lintian_failed:-}" ] || fail "lintian found errors or warnings"
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), not $version"
[ "$(field Section)" = "math" ] || fail "Section $(field Section)"
[ "$(field Recommends)" = "xdg-utils, fonts-wqy-microhei | fonts-noto-cjk, fonts-dejavu-core | fonts-noto-core, qt6-translations-l10n, qt6-wayland" ] \
    || fail "Recommends: $(field Recommends)"
depends=$(field Depends)
echo "   Depends: $depends"
for dep in libc6 libqt6widgets6 libcurl4; do
    grep -q "\b$dep\b" <<<"$depends" || fail "Depends lacks $dep"
done
! grep -q "fonts-" <<<"$depends" || fail "a font is in Depends: $depends"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Ev '^\./$|^\./(control|md5sums)$' \
    && fail "the package has maintainer scripts"
dpkg-deb --contents "$deb" >"$work/contents"
for f in ./usr/bin/quorvel ./usr/bin/quorvel-eval ./usr/lib/quorvel/quorvel-update.so \
         ./usr/share/applications/example.quorvel.Quorvel.desktop \
         ./usr/share/metainfo/example.quorvel.Quorvel.metainfo.xml \
         ./usr/share/man/man1/quorvel.1.gz ./usr/share/man/man1/quorvel-eval.1.gz \
         ./usr/share/icons/hicolor/scalable/apps/quorvel.svg \
         ./usr/share/doc/quorvel/copyright ./usr/share/doc/quorvel/help.html; do
    grep -q " $f\$" "$work/contents" || fail "the package lacks $f"
done
unpacked=$work/unpacked
dpkg-deb -x "$deb" "$unpacked"
[ "$("$unpacked/usr/bin/quorvel-eval" '3.14*(1+3)')" = "12.56" ] || fail "unpacked quorvel-eval"
doc=$unpacked/usr/share/doc/quorvel
# Both changelogs begin with this version, so a new version cannot go out without its entry.
changes=$(zcat "$doc/changelog.gz")
grep -m 1 '^## ' <<<"$changes" | grep -q "^## $version " \
    || fail "changelog.gz does not begin with $version"
debian_changes=$(zcat "$doc/changelog.Debian.gz")
[ "${debian_changes%%$'\n'*}" = "quorvel ($version) unstable; urgency=medium" ] \
    || fail "changelog.Debian.gz does not begin with $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' "$doc/copyright" \
    && grep -q '^License: Expat$' "$doc/copyright" \
    && grep -q '^ Permission is hereby granted' "$doc/copyright" || fail "the copyright file"
# Hardening: read-only relocations bound at start, the stack protector in every binary, and
# fortified functions where the compiler could not prove a call safe.
fortified=0
for binary in usr/bin/quorvel usr/bin/quorvel-eval usr/lib/quorvel/quorvel-update.so; do
    # Whole outputs, not pipes: grep -q ending a pipe early would fail it under pipefail.
    segments=$(readelf -lW "$unpacked/$binary")
    dynamic=$(readelf -dW "$unpacked/$binary")
    symbols=$(readelf --dyn-syms -W "$unpacked/$binary")
    grep -q GNU_RELRO <<<"$segments" || fail "$binary: no RELRO"
    grep -Eq 'BIND_NOW|FLAGS_1.* NOW' <<<"$dynamic" || fail "$binary: no BIND_NOW"
    grep -q '__stack_chk_fail' <<<"$symbols" || fail "$binary: no stack protector"
    if grep -q '__[a-z_]*_chk@' <<<"$symbols"; then fortified=$((fortified + 1)); fi
done
[ "$fortified" -gt 0 ] || fail "no binary calls a fortified function"

echo "-- the packaged calculator opens its installed help page"
# A stand-in for the desktop's opener, first on PATH, records the address it was given.
mkdir -p "$work/opener"
cat >"$work/opener/xdg-open" <<OPENER
#!/bin/sh
printf '%s\n' "\$@" > "$work/opened.part" && mv "$work/opened.part" "$work/opened"
OPENER
chmod 755 "$work/opener/xdg-open"
mkdir -p "$work/help-home"
(
    trap desktop_stop EXIT
    desktop_start
    desktop_launch env PATH="$work/opener:$PATH" HOME="$work/help-home" \
        XDG_CONFIG_HOME="$work/help-home/.config" "$unpacked/usr/bin/quorvel"
    window=$(desktop_window "$desktop_program")
    desktop_focus "$window"
    desktop_keys alt+h
    desktop_window "$desktop_program" "$window" >/dev/null # the Help menu
    desktop_keys Down Down Return
    desktop_wait "address given to xdg-open" test -e "$work/opened"
)
[ -e "$work/opened" ] || fail "Help opened nothing"
address=$(cat "$work/opened")
[ "$address" = "file:///usr/share/doc/quorvel/help.html" ] || fail "Help opened $address"
grep -q '<title>Quorvel Help</title>' "$unpacked${address#file://}" \
    || fail "$address is not the help page in the package"

echo "-- where the installed calculator keeps its files"
nobody=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
calculate_once() { # BINARY HOME [COMMAND PREFIX...]: types 6*7 and Enter, then Esc ends it
    local binary=$1 home=$2
    shift 2
    (
        trap desktop_stop EXIT
        desktop_start
        desktop_launch "$@" env -u XDG_CONFIG_HOME HOME="$home" "$binary"
        window=$(desktop_window "$desktop_program")
        desktop_focus "$window"
        desktop_type "6*7"
        # The history is written when Return is handled; Esc, handled after it, ends the
        # calculator, so its end says the file is there.
        desktop_keys Return Escape
        desktop_wait_exit "$desktop_program" || fail "the calculator ended with status $?"
    )
}
new_home() { # NAME [OWNER]: an empty home folder
    local home=$work/$1
    mkdir -p "$home"
    [ -z "${2:-}" ] || chown "$2" "$home"
    echo "$home"
}
history_in() { # FOLDER: the history file there, if any
    cat "$1/history.ini" 2>/dev/null || true
}
export -f calculate_once fail
if [ "$(id -u)" -eq 0 ]; then
    as_user=("${nobody[@]}")
    user_owned=65534:65534
else
    as_user=()
    user_owned=
fi

# The temporary prefix is no system folder: whoever may write there keeps the files there, and
# an ordinary user who may not keeps them in the configuration folder.
if [ "$(id -u)" -eq 0 ]; then
    home=$(new_home home-root)
    calculate_once "$prefix/bin/quorvel" "$home"
    [ "$(history_in "$prefix/bin")" = $'6*7\r' ] \
        || fail "root did not keep the history beside a copy installed into a folder of its own"
    rm -f "$prefix/bin/history.ini"
fi
home=$(new_home home-user $user_owned)
[ "$(id -u)" -eq 0 ] || chmod a-w "$prefix/bin"
calculate_once "$prefix/bin/quorvel" "$home" "${as_user[@]}"
[ "$(history_in "$home/.config/quorvel")" = $'6*7\r' ] \
    || fail "a read-only install did not keep its history in ~/.config/quorvel"
[ ! -e "$prefix/bin/history.ini" ] || fail "a read-only install wrote beside its executable"
chmod u+w "$prefix/bin"

portable=$work/portable
mkdir -p "$portable"
cp "$prefix/bin/quorvel" "$portable/"
[ -z "$user_owned" ] || chown -R "$user_owned" "$portable"
calculate_once "$portable/quorvel" "$home" "${as_user[@]}"
[ "$(history_in "$portable")" = $'6*7\r' ] \
    || fail "a writable copy did not keep its history beside the executable"

# The configured prefix and the system's folders, writable for root: a private mount namespace
# puts empty folders over them, so the real install runs there and the machine stays untouched.
configured=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$build/CMakeCache.txt")
if [ "$(id -u)" -ne 0 ] || ! unshare --mount --propagation private true 2>/dev/null; then
    echo "   SKIPPED: installs into $configured and /opt (needs root and a mount namespace)"
elif [ ! -d "$configured" ] || [ ! -d /opt ]; then
    echo "   SKIPPED: installs into $configured and /opt (a folder to mount over is missing)"
else
    staged=$work/staged
    DESTDIR=$staged cmake --install "$build" >/dev/null
    mkdir -p "$work/opt/quorvel/bin" "$work/opt/portable"
    cp "$prefix/bin/quorvel" "$work/opt/quorvel/bin/"
    cp "$prefix/bin/quorvel" "$work/opt/portable/"
    : >"$work/opt/portable/config.ini"
    root_home=$(new_home home-root-installed)
    user_home=$(new_home home-user-installed 65534:65534)
    opt_home=$(new_home home-root-opt)
    unshare --mount --propagation private bash -euc '
        source "$6/scripts/virtual-desktop.sh"
        mount --bind "$0$1" "$1"
        mount --bind "$2/opt" /opt
        calculate_once "$1/bin/quorvel" "$3"
        calculate_once "$1/bin/quorvel" "$4" setpriv --reuid=65534 --regid=65534 --clear-groups --
        calculate_once /opt/quorvel/bin/quorvel "$5"
        calculate_once /opt/portable/quorvel "$5"' \
        "$staged" "$configured" "$work" "$root_home" "$user_home" "$opt_home" "$source"
    [ -z "$(history_in "$staged$configured/bin")" ] \
        || fail "root wrote its history beside $configured/bin/quorvel"
    [ "$(history_in "$root_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "root did not keep the history of $configured/bin/quorvel in ~/.config/quorvel"
    [ "$(history_in "$user_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "a user did not keep the history of $configured/bin/quorvel in ~/.config/quorvel"
    [ -z "$(history_in "$work/opt/quorvel/bin")" ] \
        || fail "root wrote its history beside /opt/quorvel/bin/quorvel"
    [ "$(history_in "$opt_home/.config/quorvel")" = $'6*7\r' ] \
        || fail "root did not keep the history of /opt/quorvel/bin/quorvel in ~/.config/quorvel"
    [ "$(history_in "$work/opt/portable")" = $'6*7\r' ] \
        || fail "a portable copy under /opt with its config.ini did not keep its history there"
fi
echo "install checks passed"
