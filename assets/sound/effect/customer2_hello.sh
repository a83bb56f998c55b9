# Customer 2 (Ben, an office worker) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.055
syl hi.wav 0.286 147 194 ah ee
at mix.wav h.wav:0 hi.wav:0.033
cp mix.wav out.wav
