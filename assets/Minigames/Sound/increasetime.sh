# Time is won: a quick rising arpeggio of bells, C6 E6 G6.
PEAK_DB=-4
gen a.wav synth 0.25 sine 1047 fade l 0.001 0.25 0.23
gen b.wav synth 0.25 sine 1319 fade l 0.001 0.25 0.23 pad 0.07
gen c.wav synth 0.4 sine 1568 fade l 0.001 0.4 0.38 pad 0.14
gen s.wav synth 0.12 sine 1500:3000 fade q 0.002 0.12 0.08
layer out.wav a.wav:0.4 b.wav:0.4 c.wav:0.45 s.wav:0.12
