# One stroke of the rolling pin over the dough: a soft wooden rumble that swells and settles.
PEAK_DB=-6
gen roll.wav synth 0.9 brownnoise vol 0.5 highpass 60 lowpass 350 tremolo 14 30 fade q 0.2 0.9 0.35
gen dough.wav synth 0.9 pinknoise vol 0.5 bandpass 700 0.8q fade q 0.3 0.9 0.4
layer out.wav roll.wav:0.7 dough.wav:0.15
