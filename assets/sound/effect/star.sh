# A rating star pops in: a high glassy "ting" with a quick shimmer and a short echo.
PEAK_DB=-4
gen t1.wav synth 0.6 sine 1568 fade l 0.001 0.6 0.58
gen t2.wav synth 0.5 sine 2349 fade l 0.001 0.35 0.34 pad 0 0.15
gen t3.wav synth 0.5 sine 4186 fade l 0.001 0.2 0.19 pad 0 0.3
gen up.wav synth 0.08 sine 1200:2400 fade q 0.002 0.08 0.05
layer mix.wav t1.wav:0.45 t2.wav:0.22 t3.wav:0.1 up.wav:0.18
snd mix.wav out.wav echo 0.8 0.7 90 0.25 trim 0 0.6 fade h 0 0.6 0.05
