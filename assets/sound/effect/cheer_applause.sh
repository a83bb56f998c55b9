# A cheer after well done: warm applause from a few pairs of hands, fading away.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
bpm 150
hit_clap clap.wav
drums a.wav 1/4 clap.wav "x-x-x-xx-x-x-x--"
drums b.wav 1/3 clap.wav "-x-x-x-x-x-x"
drums c.wav 1/5 clap.wav "--x-x-xx-x-x-x-x-x--"
layer mix.wav a.wav:0.5 b.wav:0.45 c.wav:0.4
finish mix.wav 1.5 0.8 reverb 40 50 60 100 0 -6
