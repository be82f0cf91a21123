# Where windows stand on the screen, for the tests that check window placement: on a
# 1280 x 1024 screen, and with the calling script's own `failed` for what is wrong.
screen_width=1280
screen_height=1024

# "left top width height" of the window $1.
rect_of() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X $Y $WIDTH $HEIGHT"
}

# Every window given as NAME=ID lies on the screen, and no two overlap.
apart() {
  local names=() rects=() pair i j
  for pair in "$@"; do
    names+=("${pair%%=*}")
    rects+=("$(rect_of "${pair#*=}")")
  done
  for i in "${!names[@]}"; do
    read -r x y w h <<<"${rects[$i]}"
    if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt $screen_width ] || [ $((y + h)) -gt $screen_height ]; then
      failed "the ${names[$i]} ($x,$y ${w}x$h) reaches off the screen"
    fi
    for j in "${!names[@]}"; do
      [ "$j" -gt "$i" ] || continue
      read -r x2 y2 w2 h2 <<<"${rects[$j]}"
      if [ "$x" -lt $((x2 + w2)) ] && [ "$x2" -lt $((x + w)) ] && [ "$y" -lt $((y2 + h2)) ] && [ "$y2" -lt $((y + h)) ]; then
        failed "the ${names[$i]} ($x,$y ${w}x$h) overlaps the ${names[$j]} ($x2,$y2 ${w2}x$h2)"
      fi
    done
  done
}

# The window named $1 with the id $2 stands in the middle of the screen.
centred() {
  local x y w h
  read -r x y w h <<<"$(rect_of "$2")"
  [ "$x" = $(((screen_width - w) / 2)) ] && [ "$y" = $(((screen_height - h) / 2)) ] ||
    failed "the $1 ($x,$y ${w}x$h) is not centred"
}

# The window named $1 with the id $2 covers nothing of the part "left top width height"
# ($4, in the window's own pixels) of the window named $3 with the id $5.
clear_of() {
  local x y w h px py pw ph wx wy ww wh
  read -r x y w h <<<"$(rect_of "$2")"
  read -r wx wy ww wh <<<"$(rect_of "$5")"
  read -r px py pw ph <<<"$4"
  px=$((wx + px))
  py=$((wy + py))
  if [ "$x" -lt $((px + pw)) ] && [ "$px" -lt $((x + w)) ] && [ "$y" -lt $((py + ph)) ] && [ "$py" -lt $((y + h)) ]; then
    failed "the $1 ($x,$y ${w}x$h) covers the $3 ($px,$py ${pw}x$ph)"
  fi
}

# In the screenshot $1, the scroll-bar arrow about the point ($3, $4) of the window $2
# shows dark on its light button, as the style draws it; a white arrow on light grey has
# no pixel darker than half. $5 names the arrow.
dark_arrow() {
  local wx wy ww wh darkest
  read -r wx wy ww wh <<<"$(rect_of "$2")"
  darkest="$(convert "$shots/$1.png" -crop "9x9+$((wx + $3 - 4))+$((wy + $4 - 4))" +repage \
    -colorspace gray -format '%[fx:int(100*minima)]' info:)"
  [ "$darkest" -lt 50 ] || failed "the $5's arrow is pale: its darkest pixel is $darkest% light (in $1.png)"
}
