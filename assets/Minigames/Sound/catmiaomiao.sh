# The cat is found: a happy two-note "mi-aow", a sine glide with a vowel-like wobble.
PEAK_DB=-3
gen a.wav synth 0.18 sine 700:1100 tremolo 28 30 fade q 0.01 0.18 0.05
gen b.wav synth 0.42 sine 1150:620 tremolo 24 40 fade q 0.01 0.42 0.2 pad 0.16
gen h.wav synth 0.6 sine 2200:1300 fade q 0.01 0.5 0.3 pad 0.05
layer out.wav a.wav:0.5 b.wav:0.55 h.wav:0.08
