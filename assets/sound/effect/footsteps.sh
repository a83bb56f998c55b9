# A customer walks in: four light steps on the wooden floor, heel and toe.
PEAK_DB=-8
parts=()
for i in 0 1 2 3; do
  t=$(awk -v i="$i" 'BEGIN { printf "%.2f", i * 0.3 }')
  gen "h$i.wav" synth 0.07 sine $(( i % 2 ? 105 : 118 )):70 fade l 0.001 0.07 0.065 pad "$t"
  gen "t$i.wav" synth 0.03 whitenoise vol 0.5 bandpass 1500 1q fade l 0 0.03 0.028 pad "$(awk -v t="$t" 'BEGIN { print t + 0.04 }')"
  parts+=("h$i.wav:0.7" "t$i.wav:0.2")
done
layer out.wav "${parts[@]}"
