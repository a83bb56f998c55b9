# Customer 4 (Tommy) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.043
syl hi.wav 0.221 420 554 ah ee
at mix.wav h.wav:0 hi.wav:0.025
cp mix.wav out.wav
