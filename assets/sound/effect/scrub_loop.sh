# A brush scrubs (the window's stains, a dish): three bristly strokes, "shk shk shk". Half a second
# that loops seamlessly; the dish washing also plays it once per stroke.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
LOOP=$((SR / 2))
gen raw.wav synth "${LOOP}s" pinknoise vol 0.5 tremolo 6 90
fold raw.wav out.wav highpass 1000 bandpass 3500 0.8q lowpass 7000
