# The first layer goes on (the pizza's first topping, the sandwich's first filling): a juicy,
# squishy "splut".
PEAK_DB=-5
gen squish.wav synth 0.15 brownnoise vol 0.5 lowpass 900 tremolo 40 70 fade q 0.005 0.15 0.1
gen blob.wav synth 0.12 sine 300:120 tremolo 30 40 fade l 0.001 0.12 0.11
gen tip.wav synth 0.05 sine 700:1100 fade q 0.002 0.05 0.03 pad 0.1
layer out.wav squish.wav:0.5 blob.wav:0.6 tip.wav:0.15
