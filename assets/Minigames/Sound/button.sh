# A button of the mini-games: a soft wooden tok.
PEAK_DB=-5
gen b.wav synth 0.07 sine 900:500 fade l 0.001 0.07 0.065
gen n.wav synth 0.012 pinknoise highpass 2500 fade l 0 0.012 0.011
layer out.wav b.wav:0.85 n.wav:0.3
