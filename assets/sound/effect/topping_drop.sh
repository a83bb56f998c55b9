# A topping or filling lands (pizza toppings 2 and 3, sandwich fillings 2 and 3): a soft "pup".
PEAK_DB=-5
gen plop.wav synth 0.1 sine 520:180 fade l 0.001 0.1 0.09
gen thud.wav synth 0.03 brownnoise vol 0.5 lowpass 900 fade l 0 0.03 0.028
gen tip.wav synth 0.06 pluck 880 fade l 0 0.06 0.055 pad 0.02
layer out.wav plop.wav:0.7 thud.wav:0.3 tip.wav:0.15
