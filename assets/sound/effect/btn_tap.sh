# Button tap (played on touch-down of every button): a short soft wooden "tok",
# a falling sine blip with a pinch of filtered noise for the finger.
PEAK_DB=-5
gen body.wav synth 0.075 sine 880:480 fade l 0.001 0.075 0.07
gen knock.wav synth 0.03 sine 1760:1200 fade l 0 0.03 0.028
gen touch.wav synth 0.012 pinknoise highpass 2500 fade l 0 0.012 0.011
layer out.wav body.wav:0.85 knock.wav:0.2 touch.wav:0.3
