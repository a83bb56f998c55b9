# Points are won: the ka-ching, B5 then E6, a soft square through a low-pass.
PEAK_DB=-3
gen a.wav synth 0.07 square 988 vol 0.5 lowpass 5000 fade l 0.001 0.07 0.02
gen b.wav synth 0.35 square 1319 vol 0.5 lowpass 5000 fade l 0.001 0.35 0.33 pad 0.065
gen c.wav synth 0.35 sine 2638 fade l 0 0.35 0.34 pad 0.065
layer out.wav a.wav:0.35 b.wav:0.35 c.wav:0.15
