# A countdown digit: one round marimba-like beep on A5.
PEAK_DB=-4
gen a.wav synth 0.3 sine 880 fade l 0.002 0.3 0.28
gen b.wav synth 0.3 sine 1760 fade l 0.002 0.12 0.11
layer out.wav a.wav:0.7 b.wav:0.15
