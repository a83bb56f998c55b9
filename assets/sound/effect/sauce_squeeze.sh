# The sauce bottle is squeezed over the sandwich: a puff of air and a playful "splrt".
PEAK_DB=-6
gen air.wav synth 0.25 pinknoise vol 0.5 bandpass 1800 1q fade q 0.03 0.25 0.15
gen splrt.wav synth 0.3 brownnoise vol 0.5 lowpass 800 tremolo 28 70 fade q 0.02 0.3 0.15 pad 0.15
gen blob.wav synth 0.25 sine 260:140 tremolo 20 40 fade q 0.01 0.25 0.15 pad 0.18
layer out.wav air.wav:0.35 splrt.wav:0.5 blob.wav:0.45
