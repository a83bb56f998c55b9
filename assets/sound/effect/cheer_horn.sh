# A cheer after well done: a paper party horn's "pweee!" and a burst of confetti sparkles.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
gen horn.wav synth 0.5 square 440:620 vol 0.4 lowpass 2500 tremolo 18 30 fade q 0.02 0.5 0.2
gen horn2.wav synth 0.5 sine 880:1240 fade q 0.02 0.5 0.2
gen s1.wav synth 0.4 sine 2349 fade l 0.001 0.4 0.39 pad 0.45
gen s2.wav synth 0.35 sine 3136 fade l 0.001 0.35 0.34 pad 0.52
gen s3.wav synth 0.3 sine 3951 fade l 0.001 0.3 0.29 pad 0.6
layer mix.wav horn.wav:0.45 horn2.wav:0.1 s1.wav:0.25 s2.wav:0.2 s3.wav:0.12
finish mix.wav 1.0 0.2 echo 0.8 0.7 80 0.2
