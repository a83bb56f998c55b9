# Game over with the target reached: a ta-da in C, marimba and bell up the chord.
source "$(dirname "${BASH_SOURCE[0]}")/../../sound/effect/sfxlib.bash"
PEAK_DB=-2
bpm 150
voice mel.wav marimba C5:1/4 E5:1/4 G5:1/2 C6:1/2 E6:5/2
voice bell.wav bell r:1 G5:1/2 C6:5/2:0.6
VEL=0.7 voice chord.wav pluck r:1 C3+E3+G3+C4:1/2 C3+E3+G3+C4:5/2
layer mix.wav mel.wav:0.6 bell.wav:0.22 chord.wav:0.5
finish mix.wav 1.8 0.35 reverb 40 50 60 100 10 -6
