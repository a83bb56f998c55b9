# Thick batter pours from the bowl into the paper cup (looped while it pours): a slow, heavy
# stream with round "blop"s. Two seconds, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
LOOP=$((SR * 2))
RANDOM=227
gen stream.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 2 30
fold stream.wav s.wav lowpass 450 lowpass 450
parts=(s.wav:0.6)
for (( i = 0; i < 8; i++ )); do
  r=$(( RANDOM % 80 ))
  t=$(awk -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", i * 0.23 + r / 1000 }')
  gen "b$i.wav" synth 0.08 sine 140:320 fade q 0.01 0.08 0.05 pad "$t"
  parts+=("b$i.wav:0.$(( 20 + RANDOM % 15 ))")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
