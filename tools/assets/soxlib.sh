# Helpers for the sound recipes under assets/sound/ (sourced by run_recipe.sh, never run alone).
# A recipe runs in a fresh temporary folder and must leave its finished mix in ./out.wav.
# Units: lengths of notes are in beats ("1", "1/2", "2/3", "3/4"), set by `bpm`; sample counts end in "s".
# Pitches are note names (C4, F#3, Bb5; A4 = 440 Hz) or "r" for a rest.

SR=44100
BEAT=${BEAT:-22050}
TRANSPOSE=0

die() { echo "sound recipe: $*" >&2; exit 1; }
# -R: repeatable output (fixed dither and noise seeds), so every build makes the same files.
# A recipe's own draws (RANDOM=seed, then $RANDOM) repeat too, but only in the recipe's shell:
# bash seeds every subshell afresh, so draw into a variable before a $( ... ) that needs it.
snd() { "${SOX:-sox}" -R -q "$@"; }
# A mono synth source at the house rate: gen OUT synth ... / gen OUT trim 0 Ns
gen() { local out=$1; shift; snd -r "$SR" -c 1 -n "$out" "$@"; }

# Tempo in beats per minute; the beat must be a whole number of samples divisible by 12.
bpm() {
  (( SR * 60 % $1 == 0 )) || die "bpm $1 gives a fractional beat"
  BEAT=$(( SR * 60 / $1 ))
  (( BEAT % 12 == 0 )) || die "bpm $1: beat of $BEAT samples is not divisible by 12"
}

# beats "3", "3/2" or "0.5" -> samples
samples() {
  local t=$1
  if [[ $t == */* ]]; then echo $(( BEAT * ${t%/*} / ${t#*/} ))
  elif [[ $t == *.* ]]; then awk -v b="$BEAT" -v t="$t" 'BEGIN { printf "%d", b * t + 0.5 }'
  else echo $(( BEAT * t )); fi
}

# note name -> semitones from A4 (with TRANSPOSE applied)
semi() {
  local l=${1:0:1} rest=${1:1} acc=0 base
  case $l in C) base=-9 ;; D) base=-7 ;; E) base=-5 ;; F) base=-4 ;; G) base=-2 ;; A) base=0 ;; B) base=2 ;;
    *) die "bad note '$1'" ;; esac
  if [[ $rest == '#'* ]]; then acc=1; rest=${rest:1}; elif [[ $rest == b* ]]; then acc=-1; rest=${rest:1}; fi
  [[ $rest =~ ^-?[0-9]$ ]] || die "bad octave in note '$1'"
  echo $(( base + acc + (rest - 4) * 12 + TRANSPOSE ))
}

max() { (( $1 > $2 )) && echo "$1" || echo "$2"; }
secs() { awk -v n="$1" -v r="$SR" 'BEGIN { printf "%.6f", n / r }'; }

# Every instrument: inst_NAME SEMI SAMPLES VEL OUT -> a mono note of exactly SAMPLES samples,
# a 2 ms attack and a 4 ms release, so that notes join without clicks.
# note_tail: fit to length and release. Arguments go at the end of a synth chain.
note_tail() { echo "trim 0 ${1}s fade h 88s ${1}s 176s vol $2"; }
# decay N SECONDS: a decay over SECONDS seconds, then silence up to N samples when the note is longer.
decay() {
  local d; d=$(awk -v s="$2" -v r="$SR" 'BEGIN { printf "%d", s * r }')
  echo "fade l 0 ${d}s $(( d - 441 ))s"
  (( $1 > d )) && echo "pad 0 $(( $1 - d ))s"
  return 0
}
# synth length for a note of N samples whose sound lasts SECONDS
slen() { awk -v n="$1" -v s="$2" -v r="$SR" 'BEGIN { d = int(s * r); printf "%ds", (n < d ? n : d) }'; }

# Soft marimba: fundamental, a weak 4th harmonic and a woody click, quick decay.
inst_marimba() {
  local s=$1 n=$2 v=$3 out=$4
  snd -r "$SR" -c 3 -n "$out" synth "$(slen "$n" 0.6)" sine "%$s" sine "%$((s + 24))" sine "%$((s + 31))" \
    remix 1v0.75,2v0.18,3v0.05 $(decay "$n" 0.6) $(note_tail "$n" "$v")
}
# Plucked string (ukulele / pizzicato): Karplus-Strong pluck, a little low-passed.
inst_pluck() {
  local s=$1 n=$2 v=$3 out=$4
  gen "$out" synth "$(slen "$n" 0.8)" pluck "%$s" lowpass 3500 $(decay "$n" 0.8) $(note_tail "$n" "$v")
}
# Upright bass: pluck an octave down the staff, dark, with a rounder sine under it.
inst_bass() {
  local s=$1 n=$2 v=$3 out=$4
  snd -r "$SR" -c 2 -n "$out" synth "$(slen "$n" 1.0)" pluck "%$s" sine "%$s" remix 1v0.7,2v0.45 \
    lowpass 900 $(decay "$n" 1.0) $(note_tail "$n" "$v")
}
# Electric piano: sine pair slightly detuned for warmth, a bell partial on the attack, gentle tremolo.
inst_epiano() {
  local s=$1 n=$2 v=$3 out=$4
  snd -r "$SR" -c 3 -n "$out" synth "$(slen "$n" 1.5)" sine "%$s" sine "%$(awk -v s="$s" 'BEGIN{print s+0.08}')" \
    sine "%$((s + 28))" remix 1v0.5,2v0.4,3v0.06 tremolo 4.5 18 $(decay "$n" 1.5) $(note_tail "$n" "$v")
}
# Glockenspiel / bell: inharmonic partials that die fast, for sparkles and counter-melodies.
inst_bell() {
  local s=$1 n=$2 v=$3 out=$4
  snd -r "$SR" -c 3 -n "$out" synth "$(slen "$n" 0.9)" sine "%$s" sine "%$((s + 12))" sine "%$((s + 29))" \
    remix 1v0.6,2v0.25,3v0.12 $(decay "$n" 0.9) $(note_tail "$n" "$v")
}
# Soft square lead (a toy organ), low-passed, with a little vibrato.
inst_toy() {
  local s=$1 n=$2 v=$3 out=$4
  gen "$out" synth "${n}s" square "%$s" vol 0.4 lowpass 1800 lowpass 2400 tremolo 6 10 \
    fade t 0.004 "${n}s" 0.03 $(note_tail "$n" "$v")
}
# Warm pad for held chords: triangle with slow swell.
inst_pad() {
  local s=$1 n=$2 v=$3 out=$4
  gen "$out" synth "${n}s" triangle "%$s" vol 0.8 lowpass 1200 fade q 0.08 "${n}s" 0.12 $(note_tail "$n" "$v")
}

# voice OUT INSTR TOKEN... : a monophonic line (a chord is NOTE+NOTE+NOTE).
# TOKEN is PITCH:BEATS or PITCH:BEATS:VELOCITY; PITCH "r" is a rest. Notes are cached per recipe.
voice() {
  local out=$1 inst=$2 tok pitch len vel n parts f segs=() total=0
  shift 2
  mkdir -p cache
  for tok in "$@"; do
    IFS=: read -r pitch len vel <<<"$tok"
    vel=${vel:-${VEL:-0.8}}
    n=$(samples "$len")
    total=$(( total + n ))
    f=cache/${inst}_${pitch//[#+]/s}_${n}_${vel}.wav
    if [[ ! -f $f ]]; then
      if [[ $pitch == r ]]; then gen "$f" trim 0 "${n}s"
      else
        IFS=+ read -ra parts <<<"$pitch"
        if (( ${#parts[@]} == 1 )); then "inst_$inst" "$(semi "$pitch")" "$n" "$vel" "$f"
        else
          local p k=0 mixargs=() share
          share=$(awk -v k="${#parts[@]}" 'BEGIN { printf "%.4f", 1 / k }')
          for p in "${parts[@]}"; do
            "inst_$inst" "$(semi "$p")" "$n" "$vel" "$f.$k.wav"; mixargs+=(-v "$share" "$f.$k.wav"); k=$((k + 1))
          done
          snd -m "${mixargs[@]}" "$f"
        fi
      fi
    fi
    segs+=("$f")
  done
  snd "${segs[@]}" "$out"
  [[ -z ${LOOP:-} || $total -eq $LOOP ]] || die "$out lasts $total samples, the loop is $LOOP"
}

# A line repeated: rep N TOKEN... prints the tokens N times (for building scores).
rep() { local k=$1 i; shift; for (( i = 0; i < k; i++ )); do printf '%s ' "$@"; done; }

# Drum hits (mono, short, ready to be sequenced).
hit_kick() { gen "$1" synth 0.3 sine 140:42 fade l 0.001 0.3 0.27 vol 0.9; }
hit_snare() {
  gen k1.wav synth 0.18 whitenoise bandpass 1800 1.2q fade l 0 0.18 0.17
  gen k2.wav synth 0.1 sine 210:170 fade l 0 0.1 0.09
  snd -m -v 0.8 k1.wav -v 0.4 k2.wav "$1"
}
hit_hat() { gen "$1" synth 0.05 whitenoise vol 0.5 highpass 7500 fade l 0 0.05 0.045 vol 0.5; }
hit_shaker() { gen "$1" synth 0.07 whitenoise vol 0.5 highpass 5000 bandpass 8000 1q fade t 0.02 0.07 0.045 vol 0.5; }
hit_brush() { gen "$1" synth 0.22 pinknoise bandpass 3500 0.7q fade t 0.06 0.22 0.15 vol 0.45; }
hit_rim() { gen "$1" synth 0.04 sine 1750 fade l 0 0.04 0.038 vol 0.5; }
hit_clap() {
  gen c1.wav synth 0.14 whitenoise bandpass 1300 1q fade l 0 0.14 0.13
  snd c1.wav "$1" pad 0 0.03 echo 0.8 0.5 9 0.6 17 0.4 trim 0 0.16 fade h 0 0.16 0.01
}

# drums OUT STEP_BEATS HIT.wav PATTERN : "x" a hit, "o" a soft hit, "." lets the last hit ring,
# "-" a rest; spaces and "|" are ignored.
drums() {
  local out=$1 step=$2 hit=$3 pat=${4//[ |]/} stepn segs=() i c vel="" len=0 total=0 f
  stepn=$(samples "$step")
  mkdir -p cache
  flush_seg() {
    (( len > 0 )) || return 0
    f=cache/d_$(basename "$hit" .wav)_${len}_${vel:-rest}.wav
    if [[ ! -f $f ]]; then
      if [[ -z $vel ]]; then gen "$f" trim 0 "${len}s"
      else
        local hl; hl=$(soxi -s "$hit")
        if (( hl >= len )); then snd "$hit" "$f" trim 0 "${len}s" fade h 0 "${len}s" 88s vol "$vel"
        else snd "$hit" "$f" pad 0 "$(( len - hl ))s" vol "$vel"; fi
      fi
    fi
    segs+=("$f"); total=$(( total + len )); len=0
  }
  for (( i = 0; i < ${#pat}; i++ )); do
    c=${pat:i:1}
    case $c in
      x) flush_seg; vel=1; len=$stepn ;;
      o) flush_seg; vel=0.5; len=$stepn ;;
      .) len=$(( len + stepn )) ;;
      -) flush_seg; vel=""; len=$stepn ;;
      *) die "bad drum step '$c'" ;;
    esac
  done
  flush_seg
  snd "${segs[@]}" "$out"
  [[ -z ${LOOP:-} || $total -eq $LOOP ]] || die "$out lasts $total samples, the loop is $LOOP"
}

# mixdown OUT FILE:GAIN:PAN ... : stereo sum of mono parts; PAN -1 (left) .. 1 (right).
mixdown() {
  local out=$1 part f g p l r k=0 args=()
  shift
  for part in "$@"; do
    IFS=: read -r f g p <<<"$part"
    read -r l r < <(awk -v g="$g" -v p="${p:-0}" 'BEGIN { printf "%.4f %.4f\n", g * (p > 0 ? 1 - p : 1), g * (p < 0 ? 1 + p : 1) }')
    snd "$f" -c 2 "mix$k.wav" remix "1v$l" "1v$r"
    args+=(-v 1 "mix$k.wav"); k=$((k + 1))
  done
  if (( k == 1 )); then cp mix0.wav "$out"; else snd -m "${args[@]}" "$out"; fi
}

# loop_master IN OUT EFFECT... : a seamless loop of exactly LOOP samples. The effects (reverb,
# echo: anything with a tail) run over the mix with 3 s of silence after it; what rings past the
# loop's end is then folded back onto its start, exactly as it sounds when the track repeats.
loop_master() {
  local in=$1 out=$2
  shift 2
  [[ -n ${LOOP:-} ]] || die "loop_master needs LOOP"
  snd "$in" wet.wav pad 0 3 "$@"
  snd wet.wav head.wav trim 0 "${LOOP}s"
  snd wet.wav tail.wav trim "${LOOP}s"
  (( $(soxi -s tail.wav) < LOOP )) || die "tail longer than the loop"
  snd -m -v 1 head.wav -v 1 tail.wav "$out"
}

# layer OUT FILE:GAIN ... : mono sum (for sound effects built from parts); lengths may differ.
layer() {
  local out=$1 part f g args=()
  shift
  for part in "$@"; do IFS=: read -r f g <<<"$part"; args+=(-v "${g:-1}" "$f"); done
  if (( ${#args[@]} == 2 )); then snd "${args[@]}" "$out"; else snd -m "${args[@]}" "$out"; fi
}
