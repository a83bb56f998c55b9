# The hammer misses (row 1 from the bottom): a hollow wooden thump on the grass, a little lower
# for each row up.
PEAK_DB=-5
gen t.wav synth 0.14 sine 320:240 fade l 0.001 0.14 0.12
gen n.wav synth 0.05 pinknoise lowpass 900 fade l 0 0.05 0.045
layer out.wav t.wav:0.8 n.wav:0.35
