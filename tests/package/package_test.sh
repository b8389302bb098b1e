#!/usr/bin/env bash
# Builds the Debian package, checks what it declares, lets apt resolve its installation, and starts
# the program from the package's files unpacked into a scratch root.
set -euo pipefail
build=$1
id=de.quarzfinken.Quarzfink
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -B "$work/out" >/dev/null)
deb=$(ls "$work"/out/quarzfink_*.deb)

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section is $(field Section)"
[[ "$(field Depends)" == *fonts-wine* ]] || fail "no fonts-wine in Depends: $(field Depends)"
[[ "$(field Depends)" == *libqt6widgets6* ]] || fail "shlibdeps found no Qt: $(field Depends)"
[[ "$(field Recommends)" == *qt6-wayland* ]] || fail "qt6-wayland not recommended"
# The description as written: quotes stay quotes, and it tells of every way to play.
description=$(field Description)
[[ "$description" == *'mark every'$'\n'' bomb with "!" using the right one'* ]] ||
  fail "the description reads: $description"
for way in keyboard touch "screen reader"; do
  [[ "$description" == *"$way"* ]] || fail "the description does not mention the $way"
done

# apt must be able to install it as it stands (a simulation changes nothing).
apt-get install --simulate --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt cannot install the package"; }
grep -q "^Inst quarzfink " "$work/apt.log" || { cat "$work/apt.log" >&2; fail "apt would not install it"; }

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/games/quarzfink "usr/share/applications/$id.desktop" "usr/share/metainfo/$id.metainfo.xml" \
  usr/share/doc/quarzfink/copyright usr/share/doc/quarzfink/changelog.gz \
  usr/share/man/man6/quarzfink.6.gz; do
  [ -f "$root/$f" ] || fail "missing $f"
done
for size in 16 32 48 64 128 256; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ -f "$icon" ] || fail "missing the $size px icon"
  file "$icon" | grep -q "$size x $size" || fail "the $size px icon is $(file -b "$icon")"
done
grep -q "Die Quarzfinken" "$root/usr/share/doc/quarzfink/copyright" || fail "no holder named"
zcat "$root/usr/share/man/man6/quarzfink.6.gz" | grep -q '^\.TH QUARZFINK 6' || fail "no manual page"

# What Debian's own checker finds; errors fail, warnings are listed.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
grep '^E: ' "$work/lintian.log" && fail "lintian reports errors"
grep '^W: ' "$work/lintian.log" || true

# Started from the unpacked files it comes up and paints its window.
"$build/tools/with_x_server" --grab "Quarzfink v1.0" "$work/shown.png" "$root/usr/games/quarzfink" ||
  fail "the installed program showed no window"
echo "package test passed"
