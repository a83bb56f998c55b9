# A step is finished (played after every station step, cleaning and check-in): a quick bright
# "tri-ling" up the chord on bells and marimba, with one short echo.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-3
bpm 150
voice run.wav bell C6:1/4 E6:1/4 G6:1/4 C7:3/2
voice mar.wav marimba C5:1/4 E5:1/4 G5:1/4 C6:3/2
layer mix.wav run.wav:0.5 mar.wav:0.45
finish mix.wav 0.95 0.2 echo 0.8 0.7 110 0.2
