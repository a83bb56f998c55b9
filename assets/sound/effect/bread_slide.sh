# A slice of bread slides (into the toaster, or on top of the sandwich): a soft "shff" with a
# crumbly crackle.
PEAK_DB=-7
RANDOM=220
gen shff.wav synth 0.3 pinknoise vol 0.5 bandpass 2500 0.6q fade q 0.1 0.3 0.18
parts=(shff.wav:0.6)
for (( i = 0; i < 6; i++ )); do
  r=$(( 40 + RANDOM % 220 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "k$i.wav" synth 0.008 whitenoise vol 0.5 highpass 4000 fade l 0 0.008 0.007 pad "$t"
  parts+=("k$i.wav:0.25")
done
layer out.wav "${parts[@]}"
