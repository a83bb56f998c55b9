# Customer 2 (Ben, an office worker) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.187 164 179 ah ee
syl b2.wav 0.308 191 147 ah ee
at mix.wav b1.wav:0 b2.wav:0.231
cp mix.wav out.wav
