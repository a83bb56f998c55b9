# Fishing (music): a lazy ukulele waltz by the sea. C major, 3/4 at 105 bpm, 8 bars, 13.7 s:
# plucked chords on the beats, a marimba tune, a soft bass and water "bloops" on bells.
bpm 105
LOOP=$(samples 24)
QUALITY=4
tune=(
  E5:2 G5:1 C6:2 G5:1 A5:2 F5:1 D5:3
  E5:2 C5:1 D5:2 G4:1 C5:3 r:3
)
voice tune.wav marimba "${tune[@]}"
waltz() { echo "$1:1 $2:1 $2:1"; }
VEL=0.6 voice uke.wav pluck \
  $(waltz C3 E4+G4+C5) $(waltz C3 E4+G4+C5) $(waltz F3 F4+A4+C5) $(waltz G3 D4+G4+B4) \
  $(waltz C3 E4+G4+C5) $(waltz A2 E4+A4+C5) $(waltz G2 D4+G4+B4) $(waltz C3 E4+G4+C5)
VEL=0.7 voice bass.wav bass C2:3 C2:3 F2:3 G2:3 C2:3 A2:3 G2:3 C2:3
VEL=0.35 voice bloop.wav bell r:5/2 G6:1/2 r:5/2 E6:1/2 r:5/2 C7:1/2 r:11/2 G6:1/2 r:7/2 E6:1/2 r:5
mixdown mix.wav tune.wav:0.45:0.1 uke.wav:0.35:-0.25 bass.wav:0.4:0 bloop.wav:0.18:0.4
loop_master mix.wav out.wav reverb 40 50 60 100 10 -8
