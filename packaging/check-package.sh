#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a built .deb as a user would meet it: unpacked into a scratch root, its programs
# start, and its desktop entry, icon, metainfo, manual pages and copyright are in place and
# valid. Usage: packaging/check-package.sh PACKAGE.deb SOURCE_DIR
set -euo pipefail
deb=$1
source_dir=$(cd "$2" && pwd)
app_id=io.github.quillbox.Quillbox
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
    echo "package check: $*" >&2
    failed=1
}

dpkg-deb -x "$deb" "$root"
version=$(dpkg-deb -f "$deb" Version)
usr=$root/usr

[ "$("$usr/bin/quillbox" --version)" = "quillbox $version" ] || fail "quillbox --version does not say $version"
[ "$("$usr/bin/quillbox-device" --version)" = "quillbox-device $version" ] ||
    fail "quillbox-device --version does not say $version"
device_help=$("$usr/bin/quillbox-device" --help) || fail "quillbox-device --help failed"
# Answered without a display, and without a window.
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quillbox" --help-all 2>/dev/null | grep -q -- '--platform' ||
    fail "quillbox --help-all does not list the toolkit's options"

for file in \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg share/quillbox/help.html \
    share/man/man1/quillbox.1.gz share/man/man1/quillbox-device.1.gz \
    share/doc/quillbox/copyright share/doc/quillbox/changelog.gz \
    share/quillbox/translations/quillbox_de.qm share/quillbox/translations/quillbox_fr.qm; do
    [ -f "$usr/$file" ] || fail "missing /usr/$file"
done
# The installed program finds its languages beside it: a command line it refuses is told in
# German.
usage_de=$(LANGUAGE=de QT_QPA_PLATFORM=offscreen "$usr/bin/quillbox" --no-such-option 2>&1 >/dev/null || true)
grep -qF "„quillbox --help“ zeigt die Optionen." <<<"$usage_de" ||
    fail "the installed program does not speak German: $usage_de"
for size in 16 24 32 48 64 128 256; do
    [ -f "$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || fail "missing the ${size}px icon"
done
icon=$(sed -n 's/^Icon=//p' "$usr/share/applications/$app_id.desktop")
[ "$icon" = "$app_id" ] || fail "the desktop entry names the icon '$icon'"
# The program gives its windows the entry's name as their class.
window_class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$app_id.desktop")
[ "$window_class" = "$app_id" ] || fail "the desktop entry gives the window class '$window_class'"
desktop-file-validate "$usr/share/applications/$app_id.desktop" || fail "desktop entry"
# The entry and the metainfo speak the program's languages.
for language in de fr; do
    grep -q "^Comment\[$language\]=" "$usr/share/applications/$app_id.desktop" ||
        fail "the desktop entry has no $language comment"
    grep -q "<summary xml:lang=\"$language\">" "$usr/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo has no $language summary"
done
appstreamcli validate --no-net "$usr/share/metainfo/$app_id.metainfo.xml" || fail "metainfo"

# The device's manual lists every option its --help shows.
device_man=$(zcat "$usr/share/man/man1/quillbox-device.1.gz")
while read -r option; do
    grep -qF "\\fB${option//-/\\-}\\fR" <<<"$device_man" || fail "the device's manual lacks $option"
done < <(sed -n 's/^  \(-[^ ]*\).*/\1/p' <<<"$device_help")

for program in quillbox quillbox-device; do
    if readelf -S "$usr/bin/$program" | grep -q '\.debug_'; then fail "$program keeps its debug sections"; fi
    if grep -qF "$source_dir" "$usr/bin/$program"; then fail "$program names the source folder"; fi
done

lintian --fail-on error "$deb" || fail "lintian reports errors"
[ "$failed" -eq 0 ] && echo "package check: $(basename "$deb") passes"
exit "$failed"
