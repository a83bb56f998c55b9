# Customer 3 (Grandma Rose, a grandma) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.204 276 301 ah ee
syl b2.wav 0.336 321 247 ah ee
at mix.wav b1.wav:0 b2.wav:0.252
wobble mix.wav out.wav 5.5 22
