# Customer 1 (Lily, a girl) leaves happy: a sing-song "bye-bye!", the second one falling.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
syl b1.wav 0.170 369 402 ah ee
syl b2.wav 0.280 429 330 ah ee
at mix.wav b1.wav:0 b2.wav:0.210
cp mix.wav out.wav
