# Customer 4 (Tommy, a boy) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.276 294 276 mm
syl yes1.wav 0.092 311 329 mm
syl yes2.wav 0.147 364 405 mm eh
at mix.wav think.wav:0 yes1.wav:0.331 yes2.wav:0.423
cp mix.wav out.wav
