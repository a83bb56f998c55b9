# Customer 4 (Tommy) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.255 420 394 mm
syl yes1.wav 0.085 445 470 mm
syl yes2.wav 0.136 520 579 mm eh
at mix.wav think.wav:0 yes1.wav:0.306 yes2.wav:0.391
cp mix.wav out.wav
