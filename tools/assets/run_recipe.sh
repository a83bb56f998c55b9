#!/usr/bin/env bash
# Runs one sound recipe (assets/sound/<path>.sh) and encodes its mix as Ogg Vorbis.
#   run_recipe.sh RECIPE.sh OUT.ogg
# The recipe is sourced in a fresh temporary folder with soxlib.sh loaded; it leaves ./out.wav.
# It may set PEAK_DB (final peak level, default -1 dB) and QUALITY (Vorbis quality, default 5).
set -euo pipefail
[[ ${1:-} == --help || ${1:-} == -h ]] && { echo "usage: run_recipe.sh RECIPE.sh OUT.ogg"; exit 0; }
[[ $# -eq 2 ]] || { echo "usage: run_recipe.sh RECIPE.sh OUT.ogg" >&2; exit 2; }
recipe=$(realpath "$1")
out=$(realpath -m "$2")
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d "${TMPDIR:-/tmp}/snack-sound.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$out")"
cd "$work"
# shellcheck source=soxlib.sh
source "$here/soxlib.sh"
PEAK_DB=-1
QUALITY=5
# shellcheck disable=SC1090
source "$recipe"
[[ -f out.wav ]] || die "$recipe left no out.wav"
# A constant gain only, so a seamless loop stays seamless.
snd out.wav -C "$QUALITY" "$out.part.ogg" gain -n "$PEAK_DB"
mv -f "$out.part.ogg" "$out"
