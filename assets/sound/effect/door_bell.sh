# The café door swings: the little bell above it tinkles, A and E on a glassy bell.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-5
bpm 210
VEL=0.8 voice bell.wav bell A6:1/2 E6:1/2 A6:1/2:0.55 E6:2:0.4
gen swing.wav synth 0.25 pinknoise vol 0.5 bandpass 900 0.8q fade q 0.08 0.25 0.15
layer mix.wav bell.wav:0.8 swing.wav:0.12
finish mix.wav 1.1 0.3 reverb 30 50 40 100 0 -8
