# A cheer after well done: three happy voices shout "yay!", each at its own pitch.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-6
syl y1.wav 0.42 330 440 eh ee
syl y2.wav 0.4 262 350 eh ee
syl y3.wav 0.38 392 523 eh ee
at mix.wav y1.wav:0 y2.wav:0.03 y3.wav:0.06
finish mix.wav 0.75 0.2 reverb 30 50 40 100 0 -8
