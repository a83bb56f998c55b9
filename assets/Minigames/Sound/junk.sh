# An empty box: a dull cardboard thump and a disappointed falling two-note.
PEAK_DB=-5
gen t.wav synth 0.08 brownnoise lowpass 500 fade l 0 0.08 0.07
gen a.wav synth 0.18 square 392 vol 0.4 lowpass 1400 fade q 0.005 0.18 0.06 pad 0.06
gen b.wav synth 0.3 square 330 vol 0.4 lowpass 1200 fade q 0.005 0.3 0.2 pad 0.24
layer out.wav t.wav:0.7 a.wav:0.45 b.wav:0.45
