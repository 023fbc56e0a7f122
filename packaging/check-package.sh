#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the built packages as a user would meet them: quillbox, quillbox-device and
# quillbox-cli unpacked into one scratch root, their programs start, each file is in the
# package it belongs to, the desktop entry, icon, metainfo, manual pages, bash completion and
# copyright are in place and valid, the command line needs nothing of a display, and lintian
# finds neither errors nor warnings in the source and binary packages.
# Usage: packaging/check-package.sh CHANGES SOURCE_DIR
set -euo pipefail
changes=$1
source_dir=$(cd "$2" && pwd)
app_id=io.github.quillbox.Quillbox
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failed=0
fail() {
    echo "package check: $*" >&2
    failed=1
}

packages=$(dirname "$changes")
version=$(sed -n 's/^Version: //p' "$changes")
arch=$(dpkg --print-architecture)
app_deb=$packages/quillbox_${version}_$arch.deb
device_deb=$packages/quillbox-device_${version}_$arch.deb
cli_deb=$packages/quillbox-cli_${version}_$arch.deb
# The programs say the upstream version, without the Debian revision.
version=${version%-*}
for deb in "$app_deb" "$device_deb" "$cli_deb"; do
    dpkg-deb -x "$deb" "$root"
done
usr=$root/usr

# The substitute device, with its fault-injection options, is in a package of its own.
app_files=$(dpkg-deb -c "$app_deb")
device_files=$(dpkg-deb -c "$device_deb")
cli_files=$(dpkg-deb -c "$cli_deb")
grep -q 'usr/bin/quillbox-device$' <<<"$app_files" && fail "quillbox holds quillbox-device"
grep -q 'quillbox-device.1.gz$' <<<"$app_files" && fail "quillbox holds the device's manual"
grep -qE 'usr/bin/quillbox$|/applications/|/metainfo/|/icons/' <<<"$device_files" &&
    fail "quillbox-device holds what belongs to quillbox"
# The command line is a package of its own, for machines without a display.
grep -qE 'quillbox-cli(\.1\.gz)?$' <<<"$app_files"$'\n'"$device_files" &&
    fail "quillbox or quillbox-device holds what belongs to quillbox-cli"
grep -qE 'usr/bin/quillbox(-device)?$|/applications/|/metainfo/|/icons/|/share/quillbox/' <<<"$cli_files" &&
    fail "quillbox-cli holds what belongs to quillbox or quillbox-device"

[ "$("$usr/bin/quillbox" --version)" = "quillbox $version" ] || fail "quillbox --version does not say $version"
[ "$("$usr/bin/quillbox-device" --version)" = "quillbox-device $version" ] ||
    fail "quillbox-device --version does not say $version"
device_help=$("$usr/bin/quillbox-device" --help) || fail "quillbox-device --help failed"
[ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quillbox-cli" --version)" = "quillbox-cli $version" ] ||
    fail "quillbox-cli --version does not say $version without a display"
# Nothing of Qt's display side: neither linked nor depended on.
cli_needed=$(readelf -d "$usr/bin/quillbox-cli" | grep NEEDED)
grep -qE 'libQt6(Widgets|Gui)' <<<"$cli_needed" && fail "quillbox-cli links Qt's widgets or GUI library"
cli_depends=$(dpkg-deb -f "$cli_deb" Depends)
grep -qE 'libqt6(widgets|gui)' <<<"$cli_depends" && fail "quillbox-cli depends on a display: $cli_depends"
# Answered without a display, and without a window.
env -u DISPLAY -u WAYLAND_DISPLAY "$usr/bin/quillbox" --help-all 2>/dev/null | grep -q -- '--platform' ||
    fail "quillbox --help-all does not list the toolkit's options"

for file in \
    share/applications/$app_id.desktop share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg share/quillbox/help.html \
    share/man/man1/quillbox.1.gz share/man/man1/quillbox-device.1.gz \
    share/man/man1/quillbox-cli.1.gz share/bash-completion/completions/quillbox-cli \
    share/doc/quillbox/copyright share/doc/quillbox/changelog.Debian.gz \
    share/doc/quillbox-device/copyright share/doc/quillbox-device/changelog.Debian.gz \
    share/doc/quillbox-cli/copyright share/doc/quillbox-cli/changelog.Debian.gz \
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

# The command line's installed completion and manual against its --help, as the suite checks
# them in the tree.
zcat "$usr/share/man/man1/quillbox-cli.1.gz" >"$root/quillbox-cli.1"
bash "$source_dir/tests/packaging/CliCompletionCheck.sh" "$usr/share/bash-completion/completions/quillbox-cli" \
    "$usr/bin/quillbox-cli" "$root/quillbox-cli.1" >/dev/null || fail "quillbox-cli's completion or manual"

for program in quillbox quillbox-device quillbox-cli; do
    if readelf -S "$usr/bin/$program" | grep -q '\.debug_'; then fail "$program keeps its debug sections"; fi
    if grep -qF "$source_dir" "$usr/bin/$program"; then fail "$program names the source folder"; fi
done

# Info and pedantic tags are shown, not failed on.
lintian --display-info --pedantic --fail-on error,warning "$changes" ||
    fail "lintian reports errors or warnings"
[ "$failed" -eq 0 ] && echo "package check: $(basename "$changes") passes"
exit "$failed"
