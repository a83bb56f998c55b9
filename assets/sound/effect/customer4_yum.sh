# Customer 4 (Tommy, a boy) finishes the snack: a happy "mmm!" that rises and settles, and a glint.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl up.wav 0.202 294 396 mm
syl down.wav 0.294 396 317 mm oh
gen glint.wav synth 0.25 sine 2637 fade l 0.002 0.25 0.24 vol 0.5
at mix.wav up.wav:0 down.wav:0.166 glint.wav:0.184:0.12
cp mix.wav out.wav
