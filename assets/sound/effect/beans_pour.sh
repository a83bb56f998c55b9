# The beans pour from the scoop into the grinder: a pattering rattle that swells and thins out,
# in a small hollow hopper.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-5
RANDOM=203
parts=()
for (( i = 0; i < 26; i++ )); do
  # Most beans fall in the middle of the pour: the sum of two draws.
  r=$(( RANDOM % 300 + RANDOM % 300 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  f=$(( 900 + RANDOM % 1600 ))
  gen "b$i.wav" synth 0.018 sine "$f:$(( f * 3 / 4 ))" fade l 0 0.018 0.017 pad "$t"
  parts+=("b$i.wav:0.$(( 20 + RANDOM % 30 ))")
done
gen hiss.wav synth 0.6 pinknoise vol 0.5 bandpass 2500 1q fade q 0.15 0.6 0.3
layer mix.wav "${parts[@]}" hiss.wav:0.1
finish mix.wav 0.75 0.15 reverb 20 60 20 100 0 -10
