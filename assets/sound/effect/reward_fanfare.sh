# The reward pop-up: a "ta-da!" in G, marimba and bell climbing to a held G over a plucked chord,
# with the title's reverb.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-2
bpm 150
voice mel.wav marimba D5:1/4 G5:1/4 B5:1/2 D6:1/2 G6:5/2
voice bell.wav bell r:1 D6:1/2 G6:5/2:0.6
VEL=0.7 voice chord.wav pluck r:1 G3+B3+D4+G4:1/2 G3+B3+D4+G4:5/2
layer mix.wav mel.wav:0.6 bell.wav:0.22 chord.wav:0.5
finish mix.wav 1.7 0.35 reverb 40 50 60 100 10 -6
