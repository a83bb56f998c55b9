# Customer 2 (Ben, an office worker) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.330 147 138 mm
syl yes1.wav 0.110 155 164 mm
syl yes2.wav 0.176 182 202 mm eh
at mix.wav think.wav:0 yes1.wav:0.396 yes2.wav:0.506
cp mix.wav out.wav
