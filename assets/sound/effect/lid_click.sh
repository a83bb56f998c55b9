# The lid goes on the coffee machine: a plastic "tk-tok".
PEAK_DB=-5
gen tk.wav synth 0.015 whitenoise vol 0.5 highpass 3000 fade l 0 0.015 0.014
gen tok.wav synth 0.05 sine 900:700 fade l 0.001 0.05 0.048 pad 0.05
gen tokn.wav synth 0.03 whitenoise vol 0.5 bandpass 1500 1.5q fade l 0 0.03 0.028 pad 0.05
layer out.wav tk.wav:0.4 tok.wav:0.6 tokn.wav:0.3
