# The café manager is tapped and chuckles: an amused "hm-hm!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl m1.wav 0.13 175 196 mm
syl m2.wav 0.18 196 220 mm
at mix.wav m1.wav:0 m2.wav:0.17
wobble mix.wav out.wav 9 30
