# Title screen (music 1): cheerful and bouncy. C major, 126 bpm, 8 bars, about 15 s.
# Marimba tune over off-beat ukulele chords, a root-and-fifth bass, claps on 2 and 4.
bpm 126
LOOP=$(samples 32)
QUALITY=4

voice melody.wav marimba \
  E5:1/2 G5:1/2 C6:1 G5:1/2 E5:1/2 G5:1 \
  A5:1/2 G5:1/2 E5:1 C5:1/2 E5:1/2 A4:1 \
  F5:1/2 A5:1/2 C6:1 A5:1/2 F5:1/2 A5:1 \
  G5:1/2 B5:1/2 D6:1/2 B5:1/2 G5:2 \
  E5:1/2 G5:1/2 C6:1/2 D6:1/2 E6:1 C6:1 \
  A5:1/2 C6:1/2 E6:1/2 C6:1/2 A5:2 \
  F5:1/2 A5:1/2 D6:1/2 A5:1/2 G5:1/2 B5:1/2 D6:1/2 B5:1/2 \
  C6:1 G5:1/2 E5:1/2 C5:1 r:1

# Off-beat strums: rest on the beat, chord on the "and".
strum() { rep 4 r:1/2 "$1:1/2:$2"; }
voice chords.wav pluck \
  $(strum C4+E4+G4 0.9) $(strum C4+E4+A4 0.9) $(strum C4+F4+A4 0.9) $(strum B3+D4+G4 0.9) \
  $(strum C4+E4+G4 0.9) $(strum C4+E4+A4 0.9) \
  r:1/2 D4+F4+A4:1/2:0.9 r:1/2 D4+F4+A4:1/2:0.9 r:1/2 B3+D4+F4:1/2:0.9 r:1/2 B3+D4+G4:1/2:0.9 \
  $(strum C4+E4+G4 0.9)

VEL=0.9 voice bass.wav bass \
  C3:1 G2:1 C3:1 G2:1  A2:1 E3:1 A2:1 E3:1  F2:1 C3:1 F2:1 C3:1  G2:1 D3:1 G2:1 B2:1 \
  C3:1 G2:1 C3:1 E3:1  A2:1 E3:1 A2:1 C3:1  D3:1 A2:1 G2:1 B2:1  C3:1 G2:1 C3:1 G2:1

# A bell run in the last bar that leads back to the top.
voice sparkle.wav bell r:30 G6:1/2:0.35 B6:1/2:0.35 D7:1:0.4

hit_kick kick.wav; hit_clap clap.wav; hit_hat hat.wav; hit_shaker shaker.wav
bar_k="x...x.x."; bar_c="--x---x-"; bar_h="oxoxoxox"
drums kick_t.wav 1/2 kick.wav "$(rep 8 "$bar_k")"
drums clap_t.wav 1/2 clap.wav "$(rep 8 "$bar_c")"
drums hat_t.wav 1/2 hat.wav "$(rep 8 "$bar_h")"
drums shaker_t.wav 1/4 shaker.wav "$(rep 32 "-.o.")"

mixdown mix.wav melody.wav:0.42:0.15 chords.wav:0.3:-0.35 bass.wav:0.5:0 sparkle.wav:0.2:0.4 \
  kick_t.wav:0.5:0 clap_t.wav:0.22:0.1 hat_t.wav:0.15:0.3 shaker_t.wav:0.1:-0.4
loop_master mix.wav out.wav reverb 30 50 60 100 8 -6
