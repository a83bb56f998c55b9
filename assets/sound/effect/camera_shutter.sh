# The photo screen opens: a camera's "click-clack" shutter and a short film whirr.
PEAK_DB=-4
gen c1.wav synth 0.03 whitenoise vol 0.5 highpass 2500 fade l 0 0.03 0.028
gen c1b.wav synth 0.04 sine 1800:900 fade l 0 0.04 0.038
gen c2.wav synth 0.05 whitenoise vol 0.5 bandpass 1800 1q fade l 0 0.05 0.048 pad 0.09
gen c2b.wav synth 0.06 sine 1200:600 fade l 0 0.06 0.058 pad 0.09
gen whirr.wav synth 0.22 square 160 vol 0.3 lowpass 900 tremolo 40 60 fade q 0.03 0.22 0.08 pad 0.16
layer out.wav c1.wav:0.6 c1b.wav:0.3 c2.wav:0.5 c2b.wav:0.3 whirr.wav:0.25
