# The donut machine glazes and sprinkles (looped while it works): a soft motor under a patter of
# sprinkles and a light hiss. A second and a half, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-10
LOOP=$((SR * 3 / 2))
RANDOM=225
gen motor.wav synth "${LOOP}s" sine 140 tremolo 4 20
gen hiss.wav synth "${LOOP}s" pinknoise vol 0.5 tremolo 2 30
fold hiss.wav h.wav bandpass 5000 1q
parts=(motor.wav:0.35 h.wav:0.2)
for (( i = 0; i < 20; i++ )); do
  r=$(( RANDOM % 1450 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "s$i.wav" synth 0.012 sine $(( 2000 + RANDOM % 3000 )) fade l 0 0.012 0.011 pad "$t"
  parts+=("s$i.wav:0.$(( 12 + RANDOM % 12 ))")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
