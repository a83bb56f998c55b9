# The watering can sprinkles the window (looped while held): a soft shower hiss with droplets
# ticking on the glass. Two seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-9
LOOP=$((SR * 2))
RANDOM=74
gen shower.wav synth "${LOOP}s" pinknoise vol 0.5 tremolo 17 30
fold shower.wav s.wav highpass 2500 lowpass 7000
parts=(s.wav:0.9)
for (( i = 0; i < 18; i++ )); do
  f=$(( 2200 + RANDOM % 2200 )); r=$(( RANDOM % 1900 )); t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "d$i.wav" synth 0.02 sine "$f:$(( f * 4 / 5 ))" fade l 0 0.02 0.019 pad "$t"
  parts+=("d$i.wav:0.0$(( 5 + RANDOM % 5 ))")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
