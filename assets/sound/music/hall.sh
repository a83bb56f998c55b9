# Café hall (music 2): relaxed café jazz. 84 bpm with a swing feel, 4 bars, about 11.4 s.
# Electric piano comping ii-V-I-VI in C, a walking upright bass, brushes, a lazy tune on top.
bpm 84
LOOP=$(samples 16)
QUALITY=4

Dm9=F3+A3+C4+E4; G13=F3+B3+E4+A4; Cmaj9=E3+G3+B3+D4; A7b9=G3+Bb3+C#4+E4
# Charleston-like comp, swung: on the beat, the swung "and" of 2, and beat 4.
comp() { echo "$1:1:0.7 r:2/3 $1:1/3:0.55 r:1 $1:1:0.6"; }
voice keys.wav epiano $(comp $Dm9) $(comp $G13) $(comp $Cmaj9) $(comp $A7b9)

VEL=0.85 voice bass.wav bass \
  D2:1 F2:1 A2:1 C3:1  B2:1 A2:1 G2:1 F2:1  E2:1 G2:1 B2:1 C3:1  A2:1 G2:1 E2:1 C#2:1

voice tune.wav epiano \
  r:1 A4:2/3:0.7 C5:1/3:0.6 E5:1:0.75 D5:1:0.65 \
  r:2/3 B4:1/3:0.6 D5:2/3:0.7 F5:1/3:0.6 E5:2:0.7 \
  D5:2/3:0.65 C5:1/3:0.55 B4:1:0.65 G4:2:0.6 \
  r:1 Bb4:2/3:0.6 A4:1/3:0.55 G4:1:0.6 E4:1:0.55

hit_brush brush.wav; hit_rim rim.wav; hit_kick kick.wav
# Swung ride with the brush on a triplet grid: every beat, and the last third of every beat.
drums brush_t.wav 1/3 brush.wav "$(rep 16 "x.o")"
drums rim_t.wav 1/3 rim.wav "$(rep 4 "---x-----x--")"
drums kick_t.wav 1/3 kick.wav "$(rep 4 "o.....-.....")"

mixdown mix.wav keys.wav:0.55:-0.25 bass.wav:0.55:0.05 tune.wav:0.35:0.3 \
  brush_t.wav:0.14:0.35 rim_t.wav:0.1:-0.2 kick_t.wav:0.25:0
loop_master mix.wav out.wav reverb 50 60 80 100 18 -5
