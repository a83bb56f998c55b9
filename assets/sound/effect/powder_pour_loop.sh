# Ground coffee pours into the machine (looped while it pours): a soft, sandy hiss that breathes.
# Two seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 2))
gen raw.wav synth "${LOOP}s" pinknoise vol 0.5 tremolo 3 25
fold raw.wav out.wav bandpass 2800 0.7q lowpass 6000
