# Customer 2 (Ben) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.179 219 239 ah ee
syl b2.wav 0.294 254 196 ah ee
at mix.wav b1.wav:0 b2.wav:0.221
cp mix.wav out.wav
