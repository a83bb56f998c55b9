# The oven bakes (looped until the bake ends): a warm low hum, a gentle crackle and the timer's
# tick-tock twice a second (between the loop's ends). Two seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 2))
snd -r "$SR" -c 2 -n hum.wav synth "${LOOP}s" sine 100 sine 200 remix 1v0.7,2v0.3 tremolo 1 15
gen crackle.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 20 40
fold crackle.wav c.wav bandpass 3500 1q
parts=(hum.wav:0.5 c.wav:0.12)
for i in 0 1 2 3; do
  f=$(( i % 2 ? 2500 : 3000 ))
  gen "t$i.wav" synth 0.012 sine "$f" fade l 0 0.012 0.011 pad "$(awk -v i="$i" 'BEGIN { print i * 0.5 + 0.25 }')"
  parts+=("t$i.wav:0.3")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
