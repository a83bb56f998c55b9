# The café manager is tapped and waves: a warm "hey there!".
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
breath h.wav 0.05
syl hey.wav 0.2 165 210 eh ee
syl there.wav 0.3 220 175 eh
at out.wav h.wav:0 hey.wav:0.03 there.wav:0.26
