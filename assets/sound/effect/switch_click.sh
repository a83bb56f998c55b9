# A switch is turned on (oven, toaster, fryer, the donut machine, the prize wheel): a knob's
# "click-tick" and a little light coming on.
PEAK_DB=-5
gen c.wav synth 0.008 sine 2200:1800 fade l 0 0.008 0.007
gen cn.wav synth 0.012 whitenoise vol 0.5 highpass 2500 fade l 0 0.012 0.011
gen body.wav synth 0.03 sine 300 fade l 0.001 0.03 0.028
gen tick.wav synth 0.01 sine 2600:2000 fade l 0 0.01 0.009 pad 0.05
gen bip.wav synth 0.09 sine 1320 fade q 0.005 0.09 0.05 pad 0.08
layer out.wav c.wav:0.5 cn.wav:0.3 body.wav:0.4 tick.wav:0.35 bip.wav:0.15
