# Helpers shared by the effect recipes, on top of tools/assets/soxlib.sh. A recipe loads them with
#   source "$(dirname "${BASH_SOURCE[0]}")/sfxlib.bash"
# This is not a recipe itself (the pipeline only runs *.sh). The build does not know that the
# recipes depend on it, so after changing it touch the recipes that load it:
#   grep -l sfxlib assets/sound/effect/*.sh | xargs touch
#
# Voices (customers, the manager, the cheers) are a few soft harmonics (sines, no buzz) whose
# loudness follows two vowel resonances: round and friendly, like a toy that hums words rather
# than speaks them.

# vowel NAME -> "F1 F2", the two resonances in Hz.
vowel() {
  case $1 in
    ah) echo 800 1250 ;; ee) echo 320 2300 ;; eh) echo 560 1800 ;; oh) echo 520 900 ;;
    oo) echo 330 820 ;; mm) echo 260 1000 ;; *) die "unknown vowel '$1'" ;;
  esac
}

# syl OUT SECONDS F0_FROM F0_TO VOWEL [VOWEL2]: one syllable whose pitch glides from F0_FROM to
# F0_TO (Hz, whole numbers); with VOWEL2 the vowel turns into it across the syllable ("ah ee" is
# "eye"). "mm" is hummed with the lips closed: its upper harmonics are damped further.
syl() {
  local out=$1 len=$2 a=$3 b=$4 n k i=0 f1 f2 mix v args=()
  n=$(( 3600 / (a > b ? a : b) )); (( n > 12 )) && n=12; (( n < 3 )) && n=3
  for (( k = 1; k <= n; k++ )); do args+=(sine "$((a * k)):$((b * k))"); done
  for v in $5 ${6:-}; do
    read -r f1 f2 < <(vowel "$v")
    mix=$(awk -v n="$n" -v f=$(( (a + b) / 2 )) -v F1="$f1" -v F2="$f2" -v hum=$([[ $v == mm ]] && echo 1 || echo 0) 'BEGIN {
      for (k = 1; k <= n; k++) { h = k * f
        r1 = 1 / sqrt((1 - (h / F1) ^ 2) ^ 2 + (h / (F1 * 3)) ^ 2)
        r2 = 1 / sqrt((1 - (h / F2) ^ 2) ^ 2 + (h / (F2 * 5)) ^ 2)
        w[k] = (r1 + 0.6 * r2) / k / (hum ? k * k : 1); s += w[k] }
      for (k = 1; k <= n; k++) printf "%s%dv%.4f", (k > 1 ? "," : ""), k, w[k] / s }')
    snd -r "$SR" -c "$n" -n "$out.v$i.wav" synth "$len" "${args[@]}" remix "$mix"
    i=$((i + 1))
  done
  if (( i == 2 )); then
    snd "$out.v0.wav" "$out.x0.wav" fade t 0 "$len" "$len"
    snd "$out.v1.wav" "$out.x1.wav" fade t "$len"
    snd -m "$out.x0.wav" "$out.x1.wav" "$out.v0.wav"
  fi
  snd "$out.v0.wav" "$out" fade q 0.02 "$len" "$(awk -v l="$len" 'BEGIN { print (l < 0.15 ? l / 2 : 0.07) }')"
}

# breath OUT SECONDS: the soft "h" before a vowel.
breath() { gen "$1" synth "$2" pinknoise highpass 1800 lowpass 6000 fade q 0.01 "$2" "$2" vol 0.25; }

# at OUT FILE:START[:GAIN] ...: parts mixed together, each starting START seconds in (gain 0.5
# unless given, so that a few overlapping parts do not clip).
at() {
  local out=$1 part f s g k=0 args=()
  shift
  for part in "$@"; do
    IFS=: read -r f s g <<<"$part"
    snd "$f" "at$k.wav" pad "$s"
    args+=(-v "${g:-0.5}" "at$k.wav"); k=$((k + 1))
  done
  if (( k == 1 )); then snd "${args[@]}" "$out"; else snd -m "${args[@]}" "$out"; fi
}

# wobble IN OUT RATE DEPTH: a gentle vibrato-like flutter (grandma's voice, a laughing "hm-hm").
wobble() { snd "$1" "$2" tremolo "$3" "$4"; }

# finish IN SECONDS FADE EFFECT...: the effects (reverb, echo: anything with a tail) run over IN
# with room to ring, then out.wav is cut to SECONDS with a FADE-second half-sine fade-out.
finish() {
  local in=$1 len=$2 fade=$3
  shift 3
  snd "$in" fin_pad.wav pad 0 "$len"
  snd fin_pad.wav fin_wet.wav "$@"
  snd fin_wet.wav out.wav trim 0 "$len" fade h 0 "$len" "$fade"
}

# fold IN OUT EFFECT...: a seamless loop of LOOP samples from IN (LOOP samples long, made of parts
# that repeat a whole number of times in it). The effects (filters) run over IN followed by a
# little silence, and what rings past the end is folded back onto the start, exactly as it
# sounds when the loop repeats. (soxlib's loop_master does the same for loops longer than 3 s.)
fold() {
  local in=$1 out=$2
  shift 2
  [[ -n ${LOOP:-} ]] || die "fold needs LOOP"
  snd "$in" fold_wet.wav pad 0 0.5 "$@"
  snd fold_wet.wav fold_head.wav trim 0 "${LOOP}s"
  snd fold_wet.wav fold_tail.wav trim "${LOOP}s"
  snd -m -v 1 fold_head.wav -v 1 fold_tail.wav "$out"
}
