# The back key on the start-up and title screens (the exit question follows): a falling
# "boop-boop".
PEAK_DB=-5
gen b1.wav synth 0.09 sine 660:520 fade q 0.003 0.09 0.05
gen b2.wav synth 0.12 sine 520:380 fade q 0.003 0.12 0.08 pad 0.11
layer out.wav b1.wav:0.7 b2.wav:0.7
