# Customer 1 (Lily, a girl) is tapped at the seat and says hello: a breathy, rising "hi!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.050
syl hi.wav 0.260 330 435 ah ee
at mix.wav h.wav:0 hi.wav:0.030
cp mix.wav out.wav
