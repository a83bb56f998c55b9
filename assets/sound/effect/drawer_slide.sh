# The grinder's drawer slides out: a short wooden rumble that ends in a soft knock.
PEAK_DB=-6
gen slide.wav synth 0.4 brownnoise vol 0.5 highpass 150 lowpass 1200 tremolo 25 40 fade q 0.08 0.4 0.1
gen knock.wav synth 0.07 sine 320:200 fade l 0.001 0.07 0.065 pad 0.38
gen knock2.wav synth 0.03 whitenoise vol 0.5 bandpass 1200 1q fade l 0 0.03 0.028 pad 0.38
layer out.wav slide.wav:0.6 knock.wav:0.6 knock2.wav:0.2
