#!/usr/bin/env bash
# Every BORROWED(name) marker in the tree has its row in docs/borrowed.md, naming the file it
# stands in, and every row there has its marker.
# usage: borrowed_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
register=docs/borrowed.md
failed=0

# name<TAB>file for each marker outside the register and this test.
markers=$(grep -rnoE 'BORROWED\([a-z0-9-]+\)' src tests tools bench scripts \
            --exclude=borrowed_test.sh | sed -E 's/^([^:]+):[0-9]+:BORROWED\(([a-z0-9-]+)\)$/\2\t\1/' | sort -u)
rows=$(grep -oE '^\| `[a-z0-9-]+` \|[^|]*\|' "$register" | sed -E 's/^\| `([a-z0-9-]+)` \|([^|]*)\|$/\1\t\2/')

while IFS=$'\t' read -r name file; do
  where=$(awk -F'\t' -v n="$name" '$1 == n { print $2 }' <<<"$rows")
  if [ -z "$where" ]; then
    echo "$file: BORROWED($name) has no row in $register"; failed=1
  elif [[ "$where" != *"${file%.*}"* ]]; then
    echo "$register: the row of $name does not name $file"; failed=1
  fi
done <<<"$markers"

while IFS=$'\t' read -r name _; do
  grep -q "^$name"$'\t' <<<"$markers" || { echo "$register: no BORROWED($name) in the tree"; failed=1; }
done <<<"$rows"

[ "$failed" -eq 0 ] && echo "$(wc -l <<<"$rows") borrowed places, each marked and listed"
exit "$failed"
