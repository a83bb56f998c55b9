# Floor cleaning begins: soap bubbles popping up one after another, and a sparkle.
PEAK_DB=-5
parts=()
k=0
for b in 0:400:1000 0.08:500:1200 0.15:450:1100 0.24:600:1400 0.31:520:1250 0.4:650:1500; do
  IFS=: read -r t f g <<<"$b"
  gen "b$k.wav" synth 0.035 sine "$f:$g" fade q 0.003 0.035 0.02 pad "$t"
  parts+=("b$k.wav:0.4"); k=$((k + 1))
done
gen ting.wav synth 0.35 sine 2637 fade l 0.001 0.35 0.34 pad 0.45
layer out.wav "${parts[@]}" ting.wav:0.2
