# Customer 4 (Tommy) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.145 470 512 ah ee
syl b2.wav 0.238 546 420 ah ee
at mix.wav b1.wav:0 b2.wav:0.178
cp mix.wav out.wav
