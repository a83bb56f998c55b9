# A cheer after well done: a swooping "woo-hoo!" from two voices.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-6
syl w1.wav 0.22 262 370 oo
syl h1.wav 0.34 330 440 oo
syl w2.wav 0.22 330 466 oo
syl h2.wav 0.34 415 554 oo
breath b1.wav 0.04
breath b2.wav 0.04
at mix.wav w1.wav:0 b1.wav:0.22 h1.wav:0.25 w2.wav:0.02 b2.wav:0.24 h2.wav:0.27
finish mix.wav 0.85 0.2 reverb 30 50 40 100 0 -8
