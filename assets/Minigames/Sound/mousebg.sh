# Hit the mouse (music): cheeky and quick. F major, 150 bpm, 4 bars, 6.4 s: a toy-organ tune
# that scurries up and down, a bouncy bassoon-like bass, kick, claps and a shaker.
bpm 150
LOOP=$(samples 16)
QUALITY=4
tune=(
  C5:1/2 F5:1/2 A5:1/2 F5:1/2 C6:1/2 A5:1/2 F5:1 
  D5:1/2 G5:1/2 Bb5:1/2 G5:1/2 D6:1/2 Bb5:1/2 G5:1
  C5:1/2 E5:1/2 G5:1/2 C6:1/2 Bb5:1/2 G5:1/2 E5:1/2 C5:1/2
  F5:1/2 A5:1/2 C6:1/2 A5:1/2 F5:1 r:1
)
voice tune.wav toy "${tune[@]}"
TRANSPOSE=12 VEL=0.4 voice glock.wav bell "${tune[@]}"
bb() { echo "$1:1/2 r:1/2 $2:1/2 r:1/2 $1:1/2 r:1/2 $2:1/2 $1:1/2"; }
VEL=0.9 voice bass.wav bass $(bb F2 C3) $(bb G2 D3) $(bb C3 G2) $(bb F2 C3)
hit_kick kick.wav; hit_clap clap.wav; hit_shaker shaker.wav
drums kick_t.wav 1/4 kick.wav "$(rep 4 "x-------x---x---")"
drums clap_t.wav 1/4 clap.wav "$(rep 4 "----x-------x---")"
drums shaker_t.wav 1/4 shaker.wav "$(rep 4 "oxoxoxoxoxoxoxox")"
mixdown mix.wav tune.wav:0.4:-0.15 glock.wav:0.14:0.3 bass.wav:0.55:0 kick_t.wav:0.4:0 \
  clap_t.wav:0.22:0.1 shaker_t.wav:0.1:-0.4
loop_master mix.wav out.wav reverb 20 50 50 100 5 -8
