# Customer 3 (Grandma Rose, a grandma) finishes the snack: a happy "mmm!" that rises and settles, and a glint.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl up.wav 0.264 247 333 mm
syl down.wav 0.384 333 266 mm oh
gen glint.wav synth 0.25 sine 2637 fade l 0.002 0.25 0.24 vol 0.5
at mix.wav up.wav:0 down.wav:0.216 glint.wav:0.240:0.12
wobble mix.wav out.wav 5.5 22
