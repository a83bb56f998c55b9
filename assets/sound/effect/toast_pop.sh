# The toast pops up: a metal clack, a springy "boing" and a small bell.
PEAK_DB=-4
gen clack.wav synth 0.03 whitenoise vol 0.5 bandpass 3000 1.5q fade l 0 0.03 0.028
gen boing.wav synth 0.15 sine 350:700 tremolo 30 60 fade q 0.003 0.15 0.1
gen ding.wav synth 0.35 sine 2093 fade l 0.001 0.35 0.34 pad 0.12
gen ding2.wav synth 0.2 sine 3136 fade l 0.001 0.2 0.19 pad 0.13
layer out.wav clack.wav:0.35 boing.wav:0.6 ding.wav:0.22 ding2.wav:0.1
