#!/usr/bin/env bash
# Checks that the folders of src/ depend one way: each file includes headers
# of its own folder and of folders to its left only, in this order:
#   platform <- shared <- engine <- results <- sins <- shell <- main.cpp
# Prints every include that runs to the right and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"
order=(platform shared engine results sins shell)
rank() {
  local i
  for i in "${!order[@]}"; do
    [ "${order[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo "${#order[@]}"   # main.cpp stands right of everything
}
bad=0
while IFS= read -r file; do
  top=${file%%/*}
  [ "$top" = "$file" ] && top=main
  from=$(rank "$top")
  while IFS= read -r line; do
    target=$(sed -E 's/^#include "([^/"]+)\/.*/\1/' <<<"$line")
    to=$(rank "$target")
    if [ "$to" -gt "$from" ]; then
      echo "src/$file includes $target/: ${line#\#include }"
      bad=1
    fi
  done < <(grep -E '^#include "[a-z_]+/' "$file" || true)
done < <(find . -name '*.cpp' -o -name '*.h' | sed 's|^\./||' | sort)
if [ "$bad" -ne 0 ]; then
  echo "Includes that run to the right of the folder order were found." >&2
  exit 1
fi
echo "Folder dependencies run one way."
