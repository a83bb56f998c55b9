# Customer 3 (Grandma Rose, a grandma) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.060
syl hi.wav 0.312 247 326 ah ee
at mix.wav h.wav:0 hi.wav:0.036
wobble mix.wav out.wav 5.5 22
