# Customer 3 (Grandma Rose, a grandma) thinks over the menu: a hummed "hmm..." and a pleased "mm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl think.wav 0.360 247 232 mm
syl yes1.wav 0.120 261 276 mm
syl yes2.wav 0.192 306 340 mm eh
at mix.wav think.wav:0 yes1.wav:0.432 yes2.wav:0.552
wobble mix.wav out.wav 5.5 22
