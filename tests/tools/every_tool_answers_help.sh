#!/usr/bin/env bash
# Every script tool of the repository answers --help with its usage and exit 0, writing nothing.
#   every_tool_answers_help.sh REPO_DIR
set -uo pipefail
repo=${1:?usage: every_tool_answers_help.sh REPO_DIR}
cd "$repo" || exit 2
before=$(git status --porcelain 2>/dev/null)
fail=0
for tool in tools/assets/*.sh tools/assets/*.py tools/hall/*.py; do
  # Libraries and modules other tools import are not tools of their own: a Python tool has a
  # main guard, and soxlib.sh is sourced by the recipes.
  [[ $tool == */soxlib.sh ]] && continue
  [[ $tool == *.py ]] && ! grep -q '^if __name__ == "__main__":' "$tool" && continue
  if [[ $tool == *.py ]]; then out=$(python3 "$tool" --help 2>&1); else out=$(bash "$tool" --help 2>&1); fi
  code=$?
  if [[ $code -ne 0 || -z $out ]]; then
    echo "$tool --help: exit $code, output: ${out:0:200}"
    fail=1
  fi
done
[[ $(git status --porcelain 2>/dev/null) == "$before" ]] || { echo "a --help wrote files"; fail=1; }
exit $fail
