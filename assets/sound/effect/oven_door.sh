# A tray slides into the oven and the door shuts: a soft slide and a padded "thunk".
PEAK_DB=-5
gen slide.wav synth 0.25 pinknoise vol 0.5 bandpass 1500 0.8q fade q 0.06 0.25 0.1
gen thunk.wav synth 0.13 sine 140:70 fade l 0.001 0.13 0.12 pad 0.22
gen clack.wav synth 0.03 whitenoise vol 0.5 bandpass 1800 1.2q fade l 0 0.03 0.028 pad 0.22
layer out.wav slide.wav:0.35 thunk.wav:0.7 clack.wav:0.3
