# The mixer whisks the batter (looped while the whisk is in the bowl): a small motor whirring,
# batter sloshing, the whisk clinking on the bowl. One second, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$SR
gen motor.wav synth "${LOOP}s" sawtooth 95 vol 0.4 tremolo 12 30
fold motor.wav m.wav lowpass 700
gen slosh.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 6 50
fold slosh.wav s.wav lowpass 600 lowpass 600
parts=(m.wav:0.5 s.wav:0.35)
for t in 0.12 0.37 0.62 0.87; do
  gen "c$t.wav" synth 0.012 sine 3200 fade l 0 0.012 0.011 pad "$t"
  parts+=("c$t.wav:0.12")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
