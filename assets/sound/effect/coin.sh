# Coin lands on the coin board: the bright two-step "ka-ching" (B5 then E6) of a small bell.
PEAK_DB=-3
gen a.wav synth 0.07 square 988 vol 0.5 lowpass 5000 fade l 0.001 0.07 0.02
gen b.wav synth 0.4 square 1319 vol 0.5 lowpass 5000 fade l 0.001 0.4 0.38 pad 0.065
gen b2.wav synth 0.4 sine 2638 fade l 0 0.4 0.39 pad 0.065
layer out.wav a.wav:0.35 b.wav:0.35 b2.wav:0.15
