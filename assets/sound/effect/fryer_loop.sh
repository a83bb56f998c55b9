# The fryer sizzles (looped while it fries): oil crackling, band-passed noise with a 20 Hz
# flutter and random soft pops, over a low bubbling. Three seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 3))
RANDOM=223
gen sizzle.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 20 40
fold sizzle.wav s.wav bandpass 4000 1q bandpass 4000 1.5q lowpass 8000
gen bub.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 7 50
fold bub.wav b.wav lowpass 300 lowpass 300
parts=(s.wav:1 b.wav:0.3)
for (( i = 0; i < 14; i++ )); do
  r=$(( RANDOM % 2900 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "p$i.wav" synth 0.05 pluck $(( 1200 + RANDOM % 1800 )) fade l 0 0.05 0.045 pad "$t"
  parts+=("p$i.wav:0.0$(( 5 + RANDOM % 5 ))")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
