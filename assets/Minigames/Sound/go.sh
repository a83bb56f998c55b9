# Go!: the countdown's last step, a bright rising octave A5 to A6 with a shimmer.
PEAK_DB=-3
gen a.wav synth 0.12 sine 880 fade l 0.002 0.12 0.1
gen b.wav synth 0.5 sine 1760 fade l 0.002 0.5 0.45 pad 0.1
gen c.wav synth 0.5 sine 2637 fade l 0.002 0.3 0.28 pad 0.1
layer out.wav a.wav:0.5 b.wav:0.55 c.wav:0.18
