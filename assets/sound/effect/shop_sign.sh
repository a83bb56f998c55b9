# The shop sign turns round (open or closed): a swish, two wooden knocks on its hooks and a
# light bell.
PEAK_DB=-4
gen swish.wav synth 0.3 pinknoise vol 0.5 bandpass 1200 0.7q fade q 0.1 0.3 0.18
gen tok1.wav synth 0.06 sine 600:420 fade l 0.001 0.06 0.055 pad 0.22
gen tok2.wav synth 0.07 sine 520:380 fade l 0.001 0.07 0.065 pad 0.34
gen ring.wav synth 0.5 sine 1568 fade l 0.001 0.5 0.49 pad 0.26
gen ring2.wav synth 0.35 sine 2349 fade l 0.001 0.35 0.34 pad 0.3
layer out.wav swish.wav:0.25 tok1.wav:0.6 tok2.wav:0.5 ring.wav:0.22 ring2.wav:0.12
