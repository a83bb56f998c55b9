# The carousel turns to the snack the customer wants: a cheerful "ding-ding!" (E6, A6) on bell
# and marimba.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
bpm 150
voice bell.wav bell E6:1/2 A6:1
voice mar.wav marimba E5:1/2 A5:1
layer mix.wav bell.wav:0.5 mar.wav:0.4
finish mix.wav 0.7 0.15 echo 0.8 0.7 90 0.2
