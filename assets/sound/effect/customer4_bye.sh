# Customer 4 (Tommy, a boy) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.156 329 358 ah ee
syl b2.wav 0.258 382 294 ah ee
at mix.wav b1.wav:0 b2.wav:0.193
cp mix.wav out.wav
