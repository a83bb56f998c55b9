# A stinging catch: a fizzy zap, band-passed noise with a fast flutter, and a low boop.
PEAK_DB=-4
gen z.wav synth 0.3 whitenoise tremolo 45 80 bandpass 2500 1q fade l 0.002 0.3 0.25
gen b.wav synth 0.25 sine 300:150 fade l 0.002 0.25 0.2
layer out.wav z.wav:0.45 b.wav:0.6
