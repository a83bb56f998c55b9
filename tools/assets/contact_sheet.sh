#!/usr/bin/env bash
# Lays the starter art of a build's res/ folder out on one labelled sheet, to judge it by eye:
# a mock pop-up on the 960 x 640 base made of the real pieces, then every piece at 1:1 with its
# res/ path and pixel size (pressed looks beside normal ones, the 9-slice frame also stretched).
#   tools/assets/contact_sheet.sh OUT.png [RES_DIR]     (RES_DIR defaults to build/h-assets/res)
set -euo pipefail
[[ ${1:-} == --help || ${1:-} == -h ]] && { echo "usage: contact_sheet.sh OUT.png [RES_DIR]"; exit 0; }
[[ $# -ge 1 ]] || { echo "usage: contact_sheet.sh OUT.png [RES_DIR]" >&2; exit 2; }
out=$1
res=${2:-$(dirname "$0")/../../build/h-assets/res}
[[ -d $res/imgs/common ]] || { echo "contact_sheet: no art in $res (build the snack_art target first)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/snack-sheet.XXXXXX")
trap 'rm -rf "$work"' EXIT
FONT=DejaVu-Sans
BOLD=DejaVu-Sans-Bold
BG='#F3E2C4'
INK='#5B3A24'
C=$res/imgs/common

# nine_slice IN OUT W H INSET : stretch a 9-slice image the way the engine does.
nine_slice() {
  local in=$1 o=$2 w=$3 h=$4 i=$5 iw ih mw mh
  read -r iw ih < <(identify -format '%w %h\n' "$in")
  mw=$((iw - 2 * i)); mh=$((ih - 2 * i))
  local tw=$((w - 2 * i)) th=$((h - 2 * i))
  convert "$in" \
    \( -clone 0 -crop "${i}x${i}+0+0" \) \( -clone 0 -crop "${mw}x${i}+${i}+0" -resize "${tw}x${i}!" \) \
    \( -clone 0 -crop "${i}x${i}+$((iw - i))+0" \) -delete 0 +repage +append "$work/top.png"
  convert "$in" \
    \( -clone 0 -crop "${i}x${mh}+0+${i}" -resize "${i}x${th}!" \) \
    \( -clone 0 -crop "${mw}x${mh}+${i}+${i}" -resize "${tw}x${th}!" \) \
    \( -clone 0 -crop "${i}x${mh}+$((iw - i))+${i}" -resize "${i}x${th}!" \) -delete 0 +repage +append "$work/mid.png"
  convert "$in" \
    \( -clone 0 -crop "${i}x${i}+0+$((ih - i))" \) \( -clone 0 -crop "${mw}x${i}+${i}+$((ih - i))" -resize "${tw}x${i}!" \) \
    \( -clone 0 -crop "${i}x${i}+$((iw - i))+$((ih - i))" \) -delete 0 +repage +append "$work/bot.png"
  convert "$work/top.png" "$work/mid.png" "$work/bot.png" -background none -append "$o"
}

# row OUT TITLE FILE... : one labelled montage row of res/ files at 1:1.
row() {
  local o=$1 title=$2 f args=()
  shift 2
  for f in "$@"; do
    local src=$res/$f label
    [[ -f $src ]] || src=$f # already a composed picture in the work folder
    label="$(basename "$f")"$'\n'"$(identify -format '%wx%h' "$src")"
    if [[ $f == imgs/particle/* ]]; then # white particles: show them on dark wood, and tinted
      convert "$src" -background '#6B4226' -flatten "$work/p_$(basename "$f")"
      convert "$src" -fill '#FFC93C' -colorize 100 -background '#6B4226' -flatten "$work/pt_$(basename "$f")"
      args+=(-label "$label" "$work/p_$(basename "$f")" -label "(tinted)" "$work/pt_$(basename "$f")")
    else
      args+=(-label "$label" "$src")
    fi
  done
  montage -font "$FONT" -pointsize 13 -fill "$INK" -background "$BG" -geometry +16+12 -tile "x1" \
    "${args[@]}" "$work/row.png"
  convert -background "$BG" -fill "$INK" -font "$BOLD" -pointsize 22 label:"  $title" \
    "$work/row.png" -gravity west -append "$o"
}

# The mock pop-up: a rating card on a café wall, built from the real pieces.
mock() {
  local o=$1
  convert -size 960x640 xc:'#F6E7C8' \
    -fill '#EFD9B0' -draw "$(for x in $(seq 0 64 960); do printf 'rectangle %d,0 %d,470 ' "$x" $((x + 32)); done)" \
    -fill '#C98A50' -draw 'rectangle 0,470 960,640' -fill '#B77740' \
    -draw "$(for x in $(seq 0 120 960); do printf 'rectangle %d,470 %d,640 ' "$x" $((x + 4)); done)" \
    -fill '#5B3A24' -draw 'rectangle 0,466 960,474' "$work/wall.png"
  convert "$work/wall.png" -fill '#5B3A2466' -draw 'rectangle 0,0 960,640' \
    "$C/popup_board.png" -geometry +180+95 -composite \
    -font "$BOLD" -pointsize 30 -fill white -stroke "$INK" -strokewidth 6 -gravity north \
    -annotate +0+116 'Well done!' -stroke none -annotate +0+116 'Well done!' -gravity northwest \
    "$C/star_full.png" -geometry +354+200 -composite \( "$C/star_full.png" -resize 130% \) -geometry +432+186 -composite \
    "$C/star_empty.png" -geometry +534+200 -composite \
    "$C/ui_common_icon0.png" -geometry +362+290 -composite \
    -font "$BOLD" -pointsize 56 -fill '#FFFFFF' -stroke "$INK" -strokewidth 8 -annotate +506+320 '+20' \
    -stroke none -annotate +506+320 '+20' \
    "$C/btn_no.png" -geometry +290+432 -composite "$C/btn_yes_press.png" -geometry +490+432 -composite \
    "$C/btn_close.png" -geometry +736+104 -composite \
    "$C/coin_board.png" -geometry +706+14 -composite \
    -font "$BOLD" -pointsize 26 -fill "$INK" -gravity northwest -annotate +818+28 '1,250' \
    "$C/btn_back.png" -geometry +16+528 -composite "$C/btn_next.png" -geometry +848+528 -composite \
    "$res/imgs/guide/ring.png" -geometry +532+422 -composite \
    "$res/imgs/guide/hand.png" -geometry +550+448 -composite \
    \( "$res/imgs/particle/sparkle.png" -fill '#FFE680' -colorize 30 \) -geometry +338+178 -composite \
    \( "$res/imgs/particle/star.png" -fill '#FFE680' -colorize 30 \) -geometry +596+176 -composite \
    \( "$res/imgs/particle/sparkle.png" -resize 70% \) -geometry +612+230 -composite \
    -bordercolor "$INK" -border 3 "$work/mock_raw.png"
  convert -background "$BG" -fill "$INK" -font "$BOLD" -pointsize 22 label:"  A pop-up on the 960 x 640 base, made of the pieces below" \
    "$work/mock_raw.png" -gravity west -append "$o"
}

nine_slice "$C/panel_frame.png" "$work/panel_frame_stretched_420x200.png" 420 200 48
mock "$work/s0.png"
row "$work/s1.png" "imgs/common: buttons, normal and pressed" \
  imgs/common/btn_close.png imgs/common/btn_close_press.png imgs/common/btn_back.png imgs/common/btn_back_press.png \
  imgs/common/btn_next.png imgs/common/btn_next_press.png
row "$work/s2.png" "imgs/common: dialog buttons" imgs/common/btn_ok.png imgs/common/btn_ok_press.png imgs/common/btn_yes.png \
  imgs/common/btn_yes_press.png imgs/common/btn_no.png imgs/common/btn_no_press.png
row "$work/s3.png" "imgs/common: panels (the 9-slice frame, insets 48, also stretched to 420 x 200)" imgs/common/panel_frame.png \
  "$work/panel_frame_stretched_420x200.png" imgs/common/popup_board.png
row "$work/s4.png" "imgs/common: coins and stars" imgs/common/ui_common_icon0.png imgs/common/ui_common_9.png \
  imgs/common/coin_board.png imgs/common/star_full.png imgs/common/star_empty.png
row "$work/s5.png" "imgs/guide and imgs/particle: tutorial hint and particles" imgs/guide/hand.png imgs/guide/ring.png imgs/particle/star.png \
  imgs/particle/sparkle.png
convert -background "$BG" -fill "$INK" -font "$BOLD" -pointsize 30 label:"Snack Café: starter art" \
  "$work/s0.png" "$work/s1.png" "$work/s2.png" "$work/s3.png" "$work/s4.png" "$work/s5.png" \
  -gravity south -splice 0x16 -gravity west -append -bordercolor "$BG" -border 20 "$out"
echo "contact sheet: $out"
