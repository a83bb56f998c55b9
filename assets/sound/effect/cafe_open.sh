# The café opens: the shop bell rings "ding-a-ling" and a marimba flourish runs up to greet the day.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-3
bpm 150
VEL=0.7 voice ring.wav bell E6:1/6 C6:1/6 E6:1/6 C6:1/6 E6:2
voice run.wav marimba r:1 C5:1/4 E5:1/4 G5:1/4 C6:1/4 E6:2
layer mix.wav ring.wav:0.45 run.wav:0.55
finish mix.wav 1.5 0.3 reverb 40 50 60 100 10 -6
