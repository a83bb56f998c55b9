# The donut machine's belt carries the donuts along (looped while it moves): a low motor whirr
# and the soft clack of the rollers twice a second. Two seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 2))
# The motor is a few sines rather than a filtered square: every part starts from silence at the
# loop's start, which keeps the encoded seam clean.
snd -r "$SR" -c 4 -n motor.wav synth "${LOOP}s" sine 90 sine 180 sine 270 sine 360 \
  remix 1v0.5,2v0.3,3v0.15,4v0.08 tremolo 2 20
cp motor.wav m.wav
parts=(m.wav:0.6)
for i in 0 1 2 3; do
  t=$(awk -v i="$i" 'BEGIN { print i * 0.5 + 0.25 }')
  gen "r$i.wav" synth 0.02 sine 900:700 fade l 0 0.02 0.019 pad "$t"
  gen "n$i.wav" synth 0.02 whitenoise vol 0.5 bandpass 1200 1q fade l 0 0.02 0.019 pad "$t"
  parts+=("r$i.wav:0.3" "n$i.wav:0.15")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
