# Pop-up closes: the opening "bloop" turned round, falling and a little shorter.
PEAK_DB=-5
gen bloop.wav synth 0.13 sine 820:300 fade q 0.003 0.13 0.09
gen air.wav synth 0.1 pinknoise bandpass 1200 1q fade t 0.02 0.1 0.07
layer out.wav bloop.wav:0.75 air.wav:0.12
