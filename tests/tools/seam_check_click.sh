#!/usr/bin/env bash
# The seam check must tell a clean loop from a clicking one.
#   seam_check_click.sh SEAM_CHECK SOX WORKDIR
# A 1 s sine of 441 Hz holds exactly 441 periods, so it loops cleanly; 441.5 Hz ends half-way
# through a period and jumps at the seam; a clean loop cut at a quarter period
# jumps from its peak back to zero.
# (WAV, not Ogg: a pure sine is so regular that the codec's own tiny edge error would count.)
set -euo pipefail
check=$1 sox=$2 work=$3
mkdir -p "$work"
"$sox" -q -r 44100 -c 2 -n "$work/clean.wav" synth 1 sine 441 vol 0.5
"$sox" -q -r 44100 -c 2 -n "$work/click.wav" synth 1 sine 441.5 vol 0.5
"$sox" -q -r 44100 -c 2 -n "$work/cut.wav" synth 1 sine 441 vol 0.5 trim 0 44025s
"$check" --sox "$sox" "$work/clean.wav" || { echo "FAIL: a clean loop was called a click"; exit 1; }
for f in click cut; do
  if "$check" --sox "$sox" "$work/$f.wav"; then echo "FAIL: the $f loop passed"; exit 1; fi
done
echo "seam check tells clean loops from clicks"
