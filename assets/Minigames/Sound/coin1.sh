# A score star lands on the counter: a tiny bright bell tick, E6 over B6.
PEAK_DB=-6
gen a.wav synth 0.22 sine 1319 fade l 0.001 0.22 0.2
gen b.wav synth 0.12 sine 1976 fade l 0.001 0.12 0.11
layer out.wav a.wav:0.5 b.wav:0.3
