# A cheer after well done: an impressed "wow!" from two voices.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-6
syl a1.wav 0.2 262 330 oo ah
syl b1.wav 0.36 330 294 ah oo
syl a2.wav 0.2 349 440 oo ah
syl b2.wav 0.36 440 392 ah oo
at mix.wav a1.wav:0 b1.wav:0.17 a2.wav:0.03 b2.wav:0.2
finish mix.wav 0.8 0.2 reverb 30 50 40 100 0 -8
