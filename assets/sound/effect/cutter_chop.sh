# The cookie cutter presses into the dough: a crisp "chk" and a low thump, then the shape pops free.
PEAK_DB=-4
gen chk.wav synth 0.03 whitenoise vol 0.5 highpass 1500 fade l 0 0.03 0.028
gen thump.wav synth 0.08 sine 180:80 fade l 0.001 0.08 0.075
gen pop.wav synth 0.03 sine 600:1100 fade q 0.002 0.03 0.02 pad 0.12
gen ting.wav synth 0.15 sine 1760 fade l 0.001 0.15 0.14 pad 0.13
layer out.wav chk.wav:0.4 thump.wav:0.6 pop.wav:0.35 ting.wav:0.1
