# The scoop digs into the coffee beans: a handful of tiny bean clicks and a dry rustle.
PEAK_DB=-6
RANDOM=202
gen rustle.wav synth 0.3 pinknoise vol 0.5 bandpass 3000 1q fade q 0.05 0.3 0.15
parts=(rustle.wav:0.25)
for (( i = 0; i < 14; i++ )); do
  f=$(( 1500 + RANDOM % 2000 )); r=$(( RANDOM % 280 )); t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "b$i.wav" synth 0.012 sine "$f" fade l 0 0.012 0.011 pad "$t"
  parts+=("b$i.wav:0.$(( 20 + RANDOM % 25 ))")
done
layer out.wav "${parts[@]}"
