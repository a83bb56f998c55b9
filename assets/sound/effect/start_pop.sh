# The start sign or the login-reward gift is tapped: a springy, bubbly "bloing!" with a ting.
PEAK_DB=-4
gen boing.wav synth 0.2 sine 220:660 tremolo 28 50 fade q 0.004 0.2 0.12
gen boing2.wav synth 0.2 sine 440:1320 tremolo 28 50 fade q 0.004 0.2 0.12
gen ting.wav synth 0.25 sine 1976 fade l 0.001 0.25 0.24 pad 0.12
layer out.wav boing.wav:0.7 boing2.wav:0.15 ting.wav:0.2
