# The coffee grinder's crank turns: a low grinding rumble pulsing with the crank, with the
# crackle of beans being crushed. About a second; the station stops it after one.
PEAK_DB=-8
gen motor.wav synth 1.0 sawtooth 75 vol 0.5 lowpass 500 tremolo 9 50
gen crack.wav synth 1.0 whitenoise vol 0.5 bandpass 2500 1q tremolo 18 60
RANDOM=204
parts=(motor.wav:0.6 crack.wav:0.35)
for (( i = 0; i < 8; i++ )); do
  r=$(( RANDOM % 900 ))
  t=$(awk -v r="$r" 'BEGIN { printf "%.3f", r / 1000 }')
  gen "p$i.wav" synth 0.04 pluck $(( 300 + RANDOM % 400 )) fade l 0 0.04 0.035 pad "$t"
  parts+=("p$i.wav:0.3")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 1.0 fade q 0.05 1.0 0.15
