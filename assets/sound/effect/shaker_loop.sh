# The cheese shaker shakes over the pizza (looped): four soft shakes a second, grated cheese
# pattering down. One second, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-9
LOOP=$SR
RANDOM=214
gen raw.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 4 85
fold raw.wav s.wav highpass 3500 bandpass 7000 1q lowpass 10000
parts=(s.wav:0.6)
for (( i = 0; i < 12; i++ )); do
  r=$(( RANDOM % 950 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "c$i.wav" synth 0.01 sine $(( 3000 + RANDOM % 2500 )) fade l 0 0.01 0.009 pad "$t"
  parts+=("c$i.wav:0.15")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
