# A customer eats (looped while eating): soft crunchy bites, three a second, and a contented
# "nom" hum every other bite. Two seconds, seamless (each bite ends before the next).
source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
PEAK_DB=-9
syl nom.wav 0.15 220 200 mm
parts=()
for i in 0 1 2 3 4 5; do
  t=$(awk -v i="$i" 'BEGIN { printf "%.3f", i / 3 }')
  gen "c$i.wav" synth 0.1 pinknoise vol 0.5 bandpass $(( 1600 + i % 3 * 200 )) 0.8q fade q 0.005 0.1 0.07
  parts+=("c$i.wav:$t:0.5")
  (( i % 2 )) || parts+=("nom.wav:$(awk -v t="$t" 'BEGIN { print t + 0.1 }'):0.35")
done
gen base.wav trim 0 2
at mix.wav base.wav:0 "${parts[@]}"
snd mix.wav out.wav trim 0 2
