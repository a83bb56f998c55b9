# The fishing line reels in (looped): a clicking reel ratchet over a soft whirr. One second, seamless.
source "$(dirname "${BASH_SOURCE[0]}")/../../sound/effect/sfxlib.bash"
PEAK_DB=-10
LOOP=$SR
gen wh.wav synth "${LOOP}s" brownnoise vol 0.5 tremolo 12 60
fold wh.wav w.wav lowpass 700
parts=(w.wav:0.6)
for (( i = 0; i < 10; i++ )); do
  t=$(awk -v i=$i 'BEGIN { printf "%.3f", i / 10 + 0.05 }')
  gen "c$i.wav" synth 0.012 sine 2600 fade l 0 0.012 0.01 pad "$t"
  parts+=("c$i.wav:0.35")
done
layer mix.wav "${parts[@]}"
snd mix.wav out.wav trim 0 "${LOOP}s"
