# A mouse gets into its house: a cheeky squeak and a door's wooden knock.
PEAK_DB=-5
gen sq.wav synth 0.16 sine 1800:2600 tremolo 40 50 fade q 0.005 0.16 0.06
gen kn.wav synth 0.06 sine 220:160 fade l 0 0.06 0.055 pad 0.18
gen n.wav synth 0.02 pinknoise lowpass 1200 fade l 0 0.02 0.018 pad 0.18
layer out.wav sq.wav:0.5 kn.wav:0.8 n.wav:0.3
