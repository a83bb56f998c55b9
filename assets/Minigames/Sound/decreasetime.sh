# Time is lost: a falling "wah-wah" of two muted square notes.
PEAK_DB=-4
gen a.wav synth 0.2 square 523:494 vol 0.4 lowpass 1800 fade q 0.005 0.2 0.06
gen b.wav synth 0.36 square 440:370 vol 0.4 lowpass 1500 tremolo 9 40 fade q 0.005 0.36 0.2 pad 0.2
layer out.wav a.wav:0.6 b.wav:0.6
