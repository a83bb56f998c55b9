# Well done! A marimba run up the C major chord (C E G C) with a bell on top, over a plucked
# chord, in the title's roomy reverb.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-2
bpm 150
voice mel.wav marimba C5:1/2 E5:1/2 G5:1/2 C6:5/2
voice bell.wav bell r:3/2 C6:1/4 E6:1/4 G6:1/4 C7:9/4:0.6
VEL=0.7 voice chord.wav pluck r:3/2 C4+E4+G4+C5:5/2
layer mix.wav mel.wav:0.6 bell.wav:0.22 chord.wav:0.5
finish mix.wav 1.85 0.35 reverb 40 50 60 100 10 -6
