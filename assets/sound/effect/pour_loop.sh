# Liquid pours (water into the machine, coffee and milk into the cup, the machine brewing; the
# loading screens play it once while the café gets ready): a low stream under bubbly "blub"s.
# A second and a half that loops seamlessly.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-8
LOOP=$((SR * 3 / 2))
RANDOM=208
gen stream.wav synth "${LOOP}s" whitenoise vol 0.5 tremolo 4 20
fold stream.wav s.wav lowpass 800 lowpass 800 highpass 80
parts=(s.wav:0.7)
for (( i = 0; i < 10; i++ )); do
  r=$(( RANDOM % 60 ))
  t=$(awk -v i="$i" -v r="$r" 'BEGIN { printf "%.3f", i * 0.14 + r / 1000 }')
  f=$(( 260 + RANDOM % 140 ))
  gen "g$i.wav" synth 0.05 sine "$f:$(( f * 2 ))" fade q 0.005 0.05 0.03 pad "$t"
  parts+=("g$i.wav:0.$(( 15 + RANDOM % 15 ))")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
