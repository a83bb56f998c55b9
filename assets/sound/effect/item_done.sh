# A small part is done (a spot is clean, the dish is in the sink, a tray is in): a soft "plink",
# a bell note on a tiny pop.
PEAK_DB=-5
gen pop.wav synth 0.03 sine 500:900 fade q 0.002 0.03 0.02
gen bell.wav synth 0.3 sine 1319 fade l 0.001 0.3 0.29 pad 0.015
gen bell2.wav synth 0.18 sine 2637 fade l 0.001 0.18 0.17 pad 0.015
layer out.wav pop.wav:0.35 bell.wav:0.5 bell2.wav:0.15
