# Pop-up opens: a round bubbly "bloop" that rises, with a small bell sparkle on top.
PEAK_DB=-4
gen bloop.wav synth 0.16 sine 330:880 fade q 0.004 0.16 0.1
gen bloop2.wav synth 0.16 sine 660:1760 fade q 0.004 0.16 0.1
gen ting.wav synth 0.3 sine 2093 fade l 0 0.3 0.29 pad 0.09
gen ting2.wav synth 0.3 sine 3136 fade l 0 0.3 0.29 pad 0.11
layer out.wav bloop.wav:0.7 bloop2.wav:0.12 ting.wav:0.18 ting2.wav:0.1
