# Find the cat (music): tiptoeing and curious. A minor, 100 bpm, 4 bars, 9.6 s: a staccato
# pizzicato line creeping up and down, bells answering, a walking bass and a soft rim click.
bpm 100
LOOP=$(samples 16)
QUALITY=4
tune=(
  A4:1/2 r:1/2 C5:1/2 r:1/2 E5:1/2 r:1/2 D5:1/2 C5:1/2
  B4:1/2 r:1/2 D5:1/2 r:1/2 F5:1/2 r:1/2 E5:1/2 D5:1/2
  C5:1/2 r:1/2 E5:1/2 r:1/2 A5:1/2 r:1/2 G5:1/2 E5:1/2
  E5:1/2 r:1/2 G#4:1/2 r:1/2 B4:1/2 r:1/2 E5:1
)
voice tune.wav pluck "${tune[@]}"
VEL=0.45 voice bells.wav bell r:3 E6:1 r:3 F6:1 r:3 A6:1 r:3 G#6:1
VEL=0.8 voice bass.wav bass A2:1 C3:1 E3:1 C3:1 D3:1 F3:1 A3:1 F3:1 C3:1 E3:1 A3:1 E3:1 E2:1 G#2:1 B2:1 E3:1
hit_rim rim.wav; hit_shaker shaker.wav
drums rim_t.wav 1/4 rim.wav "$(rep 4 "----x-------x---")"
drums shaker_t.wav 1/4 shaker.wav "$(rep 4 "--o---o---o---o-")"
mixdown mix.wav tune.wav:0.5:-0.1 bells.wav:0.16:0.35 bass.wav:0.45:0 rim_t.wav:0.2:0.2 \
  shaker_t.wav:0.08:-0.3
loop_master mix.wav out.wav reverb 35 50 50 100 8 -8
