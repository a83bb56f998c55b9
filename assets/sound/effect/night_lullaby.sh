# The night screen: a slow music-box lullaby falling to rest, G E C D G, with a soft reverb.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
bpm 126
VEL=0.7 voice box.wav bell G5:1/2 E5:1/2 C5:1/2 D5:1/2 G4:2
VEL=0.5 voice pad.wav pad C4+E4+G4:4
layer mix.wav box.wav:0.7 pad.wav:0.2
finish mix.wav 1.95 0.5 reverb 60 60 80 100 20 -4
