# The floor cleaner runs (looped while it is held): a soft motor whirr over the hiss of the air.
# Two seconds that loop seamlessly: every part repeats a whole number of times in the loop.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 2))
gen motor.wav synth "${LOOP}s" sawtooth 118 vol 0.5 tremolo 4 12
gen air.wav synth "${LOOP}s" pinknoise vol 0.5 tremolo 2 20
fold motor.wav m.wav lowpass 600
fold air.wav a.wav bandpass 1800 0.8q
layer out.wav m.wav:0.55 a.wav:0.6
