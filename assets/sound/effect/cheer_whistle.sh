# A cheer after well done: a happy two-part whistle, "fweet, fwee-oo!", with a few claps.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-6
gen w1.wav synth 0.15 sine 1500:2000 tremolo 6 20 fade q 0.02 0.15 0.05
gen w2.wav synth 0.2 sine 1700:2200 tremolo 6 20 fade q 0.02 0.2 0.03 pad 0.22
gen w3.wav synth 0.25 sine 2200:1700 tremolo 6 20 fade q 0.01 0.25 0.12 pad 0.42
bpm 150
hit_clap clap.wav
drums c.wav 1/4 clap.wav "---x-x-xx-x"
layer mix.wav w1.wav:0.4 w2.wav:0.4 w3.wav:0.4 c.wav:0.35
finish mix.wav 1.2 0.3 reverb 30 50 40 100 0 -8
