# The brush spreads tomato sauce on the dough: a wet smear that swells and fades.
PEAK_DB=-8
gen smear.wav synth 0.5 pinknoise vol 0.5 bandpass 900 0.6q tremolo 10 50 fade q 0.1 0.5 0.2
gen wet.wav synth 0.5 brownnoise vol 0.5 lowpass 400 tremolo 5 60 fade q 0.1 0.5 0.2
layer out.wav smear.wav:0.6 wet.wav:0.4
