# The hammer bonks a mouse: a squeaky toy-hammer "boing" over a soft thud.
PEAK_DB=-3
gen th.wav synth 0.12 sine 180:90 fade l 0.001 0.12 0.1
gen sq.wav synth 0.22 sine 900:1600 tremolo 30 40 fade q 0.005 0.22 0.1
gen n.wav synth 0.03 pinknoise highpass 1500 fade l 0 0.03 0.028
layer out.wav th.wav:0.7 sq.wav:0.35 n.wav:0.3
