# The check-in card is punched: the time clock's "ka-chunk" and a small bell as the time is stamped.
PEAK_DB=-4
gen clack.wav synth 0.04 whitenoise vol 0.5 bandpass 2500 1.5q fade l 0 0.04 0.038
gen thunk.wav synth 0.12 sine 150:55 fade l 0.001 0.12 0.11
gen clack2.wav synth 0.05 whitenoise vol 0.5 bandpass 1400 1.5q fade l 0 0.05 0.048 pad 0.08
gen thunk2.wav synth 0.14 sine 130:50 fade l 0.001 0.14 0.13 pad 0.08
gen ding.wav synth 0.45 sine 1760 fade l 0.001 0.45 0.44 pad 0.2
gen ding2.wav synth 0.25 sine 3520 fade l 0.001 0.25 0.24 pad 0.2
layer out.wav clack.wav:0.4 thunk.wav:0.6 clack2.wav:0.45 thunk2.wav:0.7 ding.wav:0.25 ding2.wav:0.08
