#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass their validators, and use one id throughout.
set -euo pipefail
resources=$1
id=de.quarzfinken.Quarzfink

desktop-file-validate "$resources/$id.desktop"
appstreamcli validate --no-net "$resources/$id.metainfo.xml"

grep -qx "Icon=$id" "$resources/$id.desktop" || { echo "FAIL: Icon= is not $id" >&2; exit 1; }
grep -q "<id>$id</id>" "$resources/$id.metainfo.xml" || { echo "FAIL: metainfo id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$resources/$id.metainfo.xml" ||
  { echo "FAIL: metainfo launchable" >&2; exit 1; }
for control in pointing keyboard touch; do
  grep -q "<control>$control</control>" "$resources/$id.metainfo.xml" ||
    { echo "FAIL: metainfo does not declare $control" >&2; exit 1; }
done
echo "desktop files valid"
