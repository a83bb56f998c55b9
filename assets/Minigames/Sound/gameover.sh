# Game over with the target missed: a gentle falling "aww", marimba down a minor line.
source "$(dirname "${BASH_SOURCE[0]}")/../../sound/effect/sfxlib.bash"
PEAK_DB=-3
bpm 100
voice mel.wav marimba G5:1/2 F5:1/2 D5:1/2 B4:3/2
VEL=0.6 voice chord.wav pluck r:3/2 G3+B3+D4:3/2
layer mix.wav mel.wav:0.6 chord.wav:0.45
finish mix.wav 1.8 0.4 reverb 30 50 50 100 5 -6
