# The squeegee wipes the wet glass (looped while held): two strokes, each a soft rubbery squeak
# over a swish. One second, seamless (every stroke fades out inside the loop).
PEAK_DB=-9
gen sw1.wav synth 0.45 pinknoise vol 0.5 bandpass 2000 1q fade q 0.08 0.45 0.15
gen sq1.wav synth 0.4 sine 1100:1350 tremolo 35 60 lowpass 2500 fade q 0.05 0.4 0.12 pad 0.03
gen sw2.wav synth 0.45 pinknoise vol 0.5 bandpass 1800 1q fade q 0.08 0.45 0.15 pad 0.5
gen sq2.wav synth 0.4 sine 1300:1050 tremolo 32 60 lowpass 2500 fade q 0.05 0.4 0.12 pad 0.53
gen base.wav trim 0 1
layer mix.wav base.wav:1 sw1.wav:0.5 sq1.wav:0.18 sw2.wav:0.5 sq2.wav:0.18
snd mix.wav out.wav trim 0 1
