# A new day begins: two birds chirp "tweet-tweet" over a gentle chime rising up the chord.
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-4
bpm 126
VEL=0.6 voice chime.wav bell r:1/2 C6:1/2 E6:1/2 G6:1
parts=(chime.wav:0.5)
k=0
for c in 0.08:2600:3600 0.17:2700:3700 0.7:3000:3900 0.76:3100:4000; do
  IFS=: read -r t f g <<<"$c"
  gen "w$k.wav" synth 0.045 sine "$f:$g" fade q 0.005 0.045 0.02 pad "$t"
  parts+=("w$k.wav:0.22"); k=$((k + 1))
done
layer mix.wav "${parts[@]}"
finish mix.wav 1.6 0.3 reverb 40 50 50 100 0 -6
