# Customer 1 (Lily, a girl) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.300 330 310 mm
syl yes1.wav 0.100 349 369 mm
syl yes2.wav 0.160 409 455 mm eh
at mix.wav think.wav:0 yes1.wav:0.360 yes2.wav:0.460
cp mix.wav out.wav
