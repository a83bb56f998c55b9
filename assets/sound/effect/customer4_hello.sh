# Customer 4 (Tommy, a boy) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.046
syl hi.wav 0.239 294 388 ah ee
at mix.wav h.wav:0 hi.wav:0.028
cp mix.wav out.wav
