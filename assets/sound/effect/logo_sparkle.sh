# The title logo appears: a soft whoosh rising into three sparkling bells (G6, D7, C8).
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
gen whoosh.wav synth 0.45 pinknoise vol 0.5 bandpass 1500 0.6q fade q 0.25 0.45 0.2
gen rise.wav synth 0.4 sine 400:1600 fade q 0.2 0.4 0.15
gen s1.wav synth 0.5 sine 1568 fade l 0.001 0.5 0.49 pad 0.32
gen s2.wav synth 0.45 sine 2349 fade l 0.001 0.45 0.44 pad 0.4
gen s3.wav synth 0.4 sine 4186 fade l 0.001 0.4 0.39 pad 0.48
layer mix.wav whoosh.wav:0.3 rise.wav:0.12 s1.wav:0.35 s2.wav:0.25 s3.wav:0.12
finish mix.wav 1.1 0.2 echo 0.8 0.7 90 0.25
