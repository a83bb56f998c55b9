# Customer 2 (Ben) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.052
syl hi.wav 0.273 196 258 ah ee
at mix.wav h.wav:0 hi.wav:0.032
cp mix.wav out.wav
