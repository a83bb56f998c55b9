# Customer 2 (Ben) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.315 196 184 mm
syl yes1.wav 0.105 207 219 mm
syl yes2.wav 0.168 243 270 mm eh
at mix.wav think.wav:0 yes1.wav:0.378 yes2.wav:0.483
cp mix.wav out.wav
