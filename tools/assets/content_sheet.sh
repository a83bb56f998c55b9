#!/usr/bin/env bash
# Lays the game's content art out on one labelled sheet, to judge it by eye: the six snacks served
# with their decorations (the layers stacked the way the snack views stack them), every list icon,
# the cookie shapes in their four looks, and the four customers in their four poses (idle, walk,
# sit on a stand-in chair, eat), posed from the skeleton files by tools/assets/skeleton_pose.py,
# with their touch box and bubble anchor.
#   tools/assets/content_sheet.sh OUT.png [RES_DIR]     (RES_DIR defaults to build/h-art/res)
set -euo pipefail
[[ ${1:-} == --help || ${1:-} == -h ]] && { echo "usage: content_sheet.sh OUT.png [RES_DIR]"; exit 0; }
[[ $# -ge 1 ]] || { echo "usage: content_sheet.sh OUT.png [RES_DIR]" >&2; exit 2; }
out=$1
here=$(cd "$(dirname "$0")" && pwd)
res=${2:-$here/../../build/h-art/res}
[[ -d $res/imgs/deco && -d $res/skeleton ]] || { echo "content_sheet: no content art in $res (build snack_res first)" >&2; exit 1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/snack-content.XXXXXX")
trap 'rm -rf "$work"' EXIT
FONT=DejaVu-Sans
BOLD=DejaVu-Sans-Bold
BG='#F3E2C4'
INK='#5B3A24'
D=$res/imgs/deco
S=$res/imgs/snack

# stack OUT W H FILE+X+Y... : pictures composed on a transparent W x H canvas, first at the back.
stack() {
  local o=$1 w=$2 h=$3 args=() item
  shift 3
  for item in "$@"; do
    local f=${item%%+*} at=${item#*+}
    args+=("$f" -geometry "+${at%%+*}+${at#*+}" -composite)
  done
  convert -size "${w}x${h}" xc:none "${args[@]}" "$o"
}

# row OUT TITLE LABEL=FILE... : one labelled montage row.
row() {
  local o=$1 title=$2 args=() item
  shift 2
  for item in "$@"; do args+=(-label "${item%%=*}" "${item#*=}"); done
  montage -font "$FONT" -pointsize 13 -fill "$INK" -background "$BG" -geometry +14+10 -tile x1 "${args[@]}" "$work/row.png"
  convert -background "$BG" -fill "$INK" -font "$BOLD" -pointsize 22 label:"  $title" "$work/row.png" -gravity west -append "$o"
}

# ---- served snacks
cups=(cream mint strawberry skydots honeybee golden)
foams=(heart leaf star teddy swan kitty)
coffee=()
for i in 0 1 2 3 4 5; do
  stack "$work/coffee$i.png" 200 190 "$D/coffee/cup/${cups[$i]}.png+0+0" "$D/coffee/foam/${foams[$i]}.png+32+30"
  coffee+=("${cups[$i]} + ${foams[$i]}=$work/coffee$i.png")
done
row "$work/r_coffee.png" "1 Coffee: cup + foam on the cup's opening (centre 96,56)" "${coffee[@]}"

creams=(vanilla strawberry chocolate matcha blueberry rainbow)
cakes=()
for c in "${creams[@]}"; do
  stack "$work/cake_$c.png" 160 234 "$S/cupcake/cake.png+0+84" "$D/cupcake/cream/$c.png+0+0"
  cakes+=("$c=$work/cake_$c.png")
done
row "$work/r_cupcake.png" "3 Cupcake: baked cake + cream (cream 84 above the cake's top edge)" "${cakes[@]}"

sauces=(sugar chocolate strawberry caramel matcha blueberry)
candies=(rainbow chocochips coconut stars hearts pearls)
donuts=()
for i in 0 1 2 3 4 5; do
  stack "$work/donut$i.png" 160 160 "$S/donut/donut.png+0+0" "$D/donut/sauce/${sauces[$i]}.png+0+0" "$D/donut/candy/${candies[$i]}.png+0+0"
  donuts+=("${sauces[$i]} + ${candies[$i]}=$work/donut$i.png")
done
stack "$work/donut_plate.png" 300 170 "$S/donut/plate.png+0+30" \
  "$work/donut0.png+10+0" "$work/donut3.png+130+0" >/dev/null
row "$work/r_donut.png" "4 Donut: donut + sauce + candy (one centre); machine colours" "${donuts[@]}" \
  "sauce colours=$(convert "$D"/donut/sauce/{sugar,chocolate,strawberry}_color.png +append "$work/sc.png"; echo "$work/sc.png")" \
  "candy colours=$(convert "$D"/donut/candy/{rainbow,stars,pearls}_color.png +append "$work/cc.png"; echo "$work/cc.png")"

# Pizza: crust, sauce and three topping rows, the way the topping panels scatter pieces.
pizza() { # OUT T1 T2 T3
  local o=$1
  stack "$o" 300 300 "$S/pizza/crust.png+0+0" "$S/pizza/sauce.png+0+0" \
    "$D/pizza/topping1/$2.png+70+70" "$D/pizza/topping1/$2.png+190+90" "$D/pizza/topping1/$2.png+120+200" \
    "$D/pizza/topping2/$3.png+130+56" "$D/pizza/topping2/$3.png+60+150" "$D/pizza/topping2/$3.png+196+176" "$D/pizza/topping2/$3.png+130+130" \
    "$D/pizza/topping3/$4.png+96+100" "$D/pizza/topping3/$4.png+176+134" "$D/pizza/topping3/$4.png+90+190" "$D/pizza/topping3/$4.png+180+220"
}
pizza "$work/pizza1.png" mushroom pepperoni basil
pizza "$work/pizza2.png" olives ham pineapple
pizza "$work/pizza3.png" corn sausage mozzarella
pizza "$work/pizza4.png" pepper shrimp tomato
stack "$work/pizza_cheese.png" 300 300 "$S/pizza/crust.png+0+0" "$S/pizza/sauce.png+0+0" \
  $(for xy in 70+80 130+60 190+80 60+140 120+130 180+140 220+160 80+200 140+190 200+210 130+240; do echo "$S/pizza/cheese.png+$xy"; done)
row "$work/r_pizza.png" "5 Pizza: crust + sauce + three topping layers; the cheese layer before baking" \
  "mushroom, pepperoni, basil=$work/pizza1.png" "olives, ham, pineapple=$work/pizza2.png" \
  "corn, sausage, mozzarella=$work/pizza3.png" "pepper, shrimp, tomato=$work/pizza4.png" "cheese layer=$work/pizza_cheese.png"

# Sandwich: plate, bottom slice, sauce, fillings 1..3, top slice.
sandwich() { # OUT F1 F2 F3
  stack "$1" 300 250 "$S/sandwich/plate.png+0+134" "$S/sandwich/bread_bottom.png+30+150" "$S/sandwich/sauce.png+30+146" \
    "$D/sandwich/filling1/$2.png+30+120" "$D/sandwich/filling2/$3.png+30+98" "$D/sandwich/filling3/$4.png+30+76" \
    "$S/sandwich/bread_top.png+30+40"
}
sandwich "$work/sw1.png" lettuce ham pickles
sandwich "$work/sw2.png" tomato cheese bacon
sandwich "$work/sw3.png" cucumber egg onion
sandwich "$work/sw4.png" avocado salmon shrimp
sandwich "$work/sw5.png" redpepper chicken olives
row "$work/r_sandwich.png" "6 Sandwich: plate, bottom slice, sauce, fillings 1-3 (22 apart), top slice" \
  "lettuce, ham, pickles=$work/sw1.png" "tomato, cheese, bacon=$work/sw2.png" "cucumber, egg, onion=$work/sw3.png" \
  "avocado, salmon, shrimp=$work/sw4.png" "red pepper, chicken, olives=$work/sw5.png"

# Cookies: the four served on the plate, then each shape's cutter, raw, baked and cut looks.
stack "$work/cookie_plate.png" 300 160 "$S/cookie/plate.png+0+20" "$D/cookie/heart_baked.png+34+30" \
  "$D/cookie/star_baked.png+100+10" "$D/cookie/teddy_baked.png+168+30" "$D/cookie/gingerman_baked.png+110+56"
looks=()
for c in round heart star flower teddy gingerman; do
  convert -background none -gravity center "$D/cookie/${c}_cutter.png" "$D/cookie/${c}_raw.png" "$D/cookie/${c}_baked.png" \
    \( -size 100x100 xc:'#FFEBB0' "$D/cookie/${c}_cut.png" -composite \) -resize 60% +append "$work/looks_$c.png"
  looks+=("$c=$work/looks_$c.png")
done
row "$work/r_cookie.png" "2 Cookie: four served on the plate; each shape as cutter, raw, baked, cut out of the dough" \
  "served=$work/cookie_plate.png" "${looks[@]}"

# ---- list icons: order-list icons of the snacks, then every decoration's list icon
icons=()
for s in coffee cookie cupcake donut pizza sandwich; do icons+=("$s=$S/$s/icon.png"); done
row "$work/r_icons0.png" "Order-list icons (imgs/snack/<snack>/icon.png)" "${icons[@]}"
strip() { # OUT FILES... : icons side by side
  local o=$1
  shift
  convert -background none "$@" +append "$o"
}
strip "$work/i_cup.png" "$D"/coffee/cup/*_icon.png
strip "$work/i_foam.png" "$D"/coffee/foam/*_icon.png
strip "$work/i_cookie.png" "$D"/cookie/*_icon.png
strip "$work/i_cream.png" "$D"/cupcake/cream/*_icon.png
row "$work/r_icons1.png" "Decoration list icons (100 x 100)" "cups=$work/i_cup.png" "foams=$work/i_foam.png" \
  "cookie shapes=$work/i_cookie.png" "creams=$work/i_cream.png"
strip "$work/i_sauce.png" "$D"/donut/sauce/*_icon.png
strip "$work/i_candy.png" "$D"/donut/candy/*_icon.png
strip "$work/i_top.png" "$D"/pizza/topping1/*_icon.png "$D"/pizza/topping2/*_icon.png "$D"/pizza/topping3/*_icon.png
row "$work/r_icons2.png" "Decoration list icons (donut, pizza)" "donut sauces=$work/i_sauce.png" "donut candies=$work/i_candy.png" "pizza toppings 1-3=$work/i_top.png"
strip "$work/i_f1.png" "$D"/sandwich/filling1/*_icon.png
strip "$work/i_f2.png" "$D"/sandwich/filling2/*_icon.png
strip "$work/i_f3.png" "$D"/sandwich/filling3/*_icon.png
row "$work/r_icons3.png" "Decoration list icons (sandwich)" "sandwich fillings 1=$work/i_f1.png" "fillings 2=$work/i_f2.png" "fillings 3=$work/i_f3.png"

# ---- customers: touch box (Size) dashed, bubble anchor (ClothPos) as a honey dot; a stand-in
# chair under the seated poses (seat top 40 above the floor, as the sit pose expects).
sizes=("100,215" "100,205" "110,185" "100,180")
names=(Lily Ben "Grandma Rose" Tommy)
convert -size 200x260 xc:none -fill '#A8612F' -stroke "$INK" -strokewidth 3 \
  -draw "roundrectangle 66,196 132,208 5,5" -draw "rectangle 72,208 80,236" -draw "rectangle 118,208 126,236" \
  -draw "rectangle 62,130 72,206" "$work/chair.png"
for n in 1 2 3 4; do
  sk=$res/skeleton/role$n
  box=${sizes[$((n - 1))]}
  poses=()
  for p in "idle 1.2" "walk 0" "walk 0.3" "sit 0.4" "eat 0" "eat 0.45"; do
    set -- $p
    png=$work/role${n}_$1_$2.png
    python3 "$here/skeleton_pose.py" "$sk/role$n.json" "$sk/role$n.atlas" "$sk" "$png" "$1" "$2" --floor \
      $([[ $1 == idle ]] && echo --box "$box")
    if [[ $1 == sit || $1 == eat ]]; then convert "$work/chair.png" "$png" -composite "$png"; fi
    if [[ $1 == idle ]]; then
      h=${box#*,}
      convert "$png" -fill '#FFC24B' -stroke "$INK" -strokewidth 2 -draw "circle 100,$((236 - h - 12)) 105,$((236 - h - 12))" "$png"
    fi
    poses+=("$1 $2 s=$png")
  done
  python3 "$here/skeleton_pose.py" "$sk/role$n.json" "$sk/role$n.atlas" "$sk" "$work/role${n}_flip.png" walk 0.15 --flip --floor
  poses+=("walk, flipped=$work/role${n}_flip.png")
  row "$work/r_role$n.png" "Customer $n, ${names[$((n - 1))]}: idle (Size ${box/,/ x }, bubble dot), walk, sit, eat" "${poses[@]}"
done
convert -background "$BG" "$work/r_role1.png" "$work/r_role2.png" "$work/r_role3.png" "$work/r_role4.png" -append "$work/roles.png"

convert -background "$BG" -fill "$INK" -font "$BOLD" -pointsize 30 label:"Snack Café: content art" \
  "$work/r_coffee.png" "$work/r_cookie.png" "$work/r_cupcake.png" "$work/r_donut.png" "$work/r_pizza.png" \
  "$work/r_sandwich.png" "$work/r_icons0.png" "$work/r_icons1.png" "$work/r_icons2.png" "$work/r_icons3.png" "$work/roles.png" \
  -gravity south -splice 0x14 -gravity west -append -bordercolor "$BG" -border 20 "$out"
echo "content sheet: $out"
