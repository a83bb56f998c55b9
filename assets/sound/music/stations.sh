# Cooking stations (music 3): busier and playful. G major, 140 bpm, 8 bars, about 13.7 s.
# Pizzicato tune doubled by a glockenspiel, a toy-organ counter line, staccato bass, shaker and claps.
bpm 140
LOOP=$(samples 32)
QUALITY=4

tune=(
  G5:1/2 D5:1/2 G5:1/2 A5:1/2 B5:1/2 A5:1/2 G5:1/2 D5:1/2
  E5:1/2 G5:1/2 B5:1 A5:1/2 G5:1/2 E5:1
  C5:1/2 E5:1/2 G5:1/2 C6:1/2 B5:1/2 G5:1/2 E5:1/2 G5:1/2
  A5:1/2 F#5:1/2 D5:1/2 F#5:1/2 A5:1 r:1
  B5:1/2 A5:1/2 G5:1/2 B5:1/2 D6:1 B5:1
  G5:1/2 F#5:1/2 E5:1/2 G5:1/2 B5:1 G5:1
  A5:1/2 C6:1/2 B5:1/2 A5:1/2 F#5:1/2 A5:1/2 D6:1/2 C6:1/2
  B5:1 G5:1/2 D5:1/2 G5:1 r:1
)
voice tune.wav pluck "${tune[@]}"
TRANSPOSE=12 VEL=0.5 voice glock.wav bell "${tune[@]}"

VEL=0.5 voice organ.wav toy \
  B4:2 D5:2  B4:2 G4:2  E4:2 G4:2  F#4:2 A4:2  B4:2 D5:2  B4:2 G4:2  C5:2 F#4:2  G4:4

# Staccato bass: root, rest, root, octave, fifth, rest, root, octave.
bbar() { echo "$1:1/2 r:1/2 $1:1/2 $2:1/2 $3:1/2 r:1/2 $1:1/2 $2:1/2"; }
VEL=0.9 voice bass.wav bass \
  $(bbar G2 G3 D3) $(bbar E2 E3 B2) $(bbar C3 C4 G2) $(bbar D3 D4 A2) \
  $(bbar G2 G3 D3) $(bbar E2 E3 B2) A2:1/2 r:1/2 A2:1/2 A3:1/2 D3:1/2 r:1/2 D3:1/2 F#3:1/2 $(bbar G2 G3 D3)

hit_kick kick.wav; hit_clap clap.wav; hit_shaker shaker.wav; hit_hat hat.wav
drums kick_t.wav 1/4 kick.wav "$(rep 8 "x...-...x.x.-...")"
drums clap_t.wav 1/4 clap.wav "$(rep 8 "----x-------x---")"
drums shaker_t.wav 1/4 shaker.wav "$(rep 8 "oxoxoxoxoxoxoxox")"
drums hat_t.wav 1/4 hat.wav "$(rep 8 "--x---x---x---x-")"

mixdown mix.wav tune.wav:0.4:-0.1 glock.wav:0.16:0.35 organ.wav:0.22:-0.35 bass.wav:0.5:0 \
  kick_t.wav:0.4:0 clap_t.wav:0.22:0.1 shaker_t.wav:0.1:-0.4 hat_t.wav:0.12:0.4
loop_master mix.wav out.wav reverb 25 50 50 100 5 -8
