#!/usr/bin/env bash
# Makes the README's pictures from the real build: starts each window program under a private
# Xvfb with no window manager (so a window sits at its designed Left and Top with its client
# area there), plays a short scene with xdotool and saves the window alone as
# docs/screenshots/NAME.png; then the drawing and picture-list programs once more at
# QT_SCALE_FACTOR=2 as NAME@2x.png. Called by ./run screenshots with the build folder and,
# optionally, the names of the programs to take.
set -euo pipefail
build=$1
shift
cd "$(dirname "$0")/.."
root=$PWD
bin=$root/$build/bin xwin=$root/$build/tools/xwin out=$root/docs/screenshots

for tool in import convert xdotool Xvfb; do
  command -v "$tool" >/dev/null || {
    echo "screenshots: $tool is missing; install it with:"
    echo "  sudo apt-get install -y imagemagick xdotool xvfb"
    exit 1
  }
done
mkdir -p "$out"

# The program, display and window of the scene being played, and the program's options.
pid='' xvfb='' win='' scale=1 options=()

start_display() {
  local fifo display
  exec {fifo}<> <(:)
  Xvfb -displayfd "$fifo" -screen 0 "$1" -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  read -r -t 10 display <&"$fifo" || { echo "screenshots: Xvfb did not start"; exit 1; }
  exec {fifo}>&-
  export DISPLAY=:$display
}

stop_display() {
  if [ -n "${wm:-}" ]; then kill "$wm" 2>/dev/null || true; wait "$wm" 2>/dev/null || true; fi
  wm=''
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
  xvfb=''
}

# The window programs of the project's list: name|caption, the caption as the build read it
# from the unit; those that read sample files start in their own folder, where the files are.
programs=() all=() own_folder=" "
while IFS='|' read -r name _ files _; do
  case $name in '#'* | '') continue ;; esac
  [ -f "$build/programs/$name/caption" ] || continue
  caption=$(cat "$build/programs/$name/caption")
  programs+=("$name|$caption") all+=("$name")
  [ -n "$files" ] && own_folder+="$name "
done <"$root/programs"

# launch NAME CAPTION: starts the program (piclist in its own folder, beside SMILE.BMP) and
# waits for its window.
launch() {
  local dir=$root
  [[ $own_folder == *" $1 "* ]] && dir=$root/$1
  (cd "$dir" && QT_SCALE_FACTOR=$scale exec "$bin/$1" "${options[@]}") >/dev/null 2>&1 &
  pid=$!
  win=$("$xwin" wait "$2" 10) || { echo "screenshots: $1 did not open \"$2\""; exit 1; }
  # Without a window manager nobody gives the window the keyboard.
  xdotool windowfocus "$win"
  sleep 0.3
}

quit() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; fi
  pid=''
}

trap 'quit; stop_display' EXIT

# Pointer and keys, in the window's logical client coordinates.
at() { xdotool mousemove --window "$win" $(($1 * scale)) $(($2 * scale)); }
click() { at "$1" "$2" && xdotool click 1; }
# drag X0 Y0 then X Y pairs: the left button held along the path.
drag() {
  at "$1" "$2" && xdotool mousedown 1
  shift 2
  while [ $# -ge 2 ]; do
    at "$1" "$2"
    shift 2
  done
  xdotool mouseup 1
}
keys() { xdotool key --delay 20 "$@"; }
type_text() { xdotool type --delay 40 "$1"; }

capture() {
  import -window "$win" -strip "png:$out/$1.png"
  echo "screenshots: docs/screenshots/$1.png"
}

# Once the last input has been handled and painted.
shoot() {
  sleep 0.3
  capture "$1"
}

sketcher() {
  local path=() i
  # A freehand wave, then a straight line with the line tool.
  for i in $(seq 0 60); do
    path+=($((90 + i * 6)) "$(awk -v i="$i" 'BEGIN { printf "%d", 170 - 60 * sin(i / 6) }')")
  done
  drag "${path[@]}"
  click 23 15
  path=()
  for i in $(seq 0 20); do path+=($((110 + i * 24)) $((400 - i * 13))); done
  drag "${path[@]}"
}

slider() {
  # The unseeded shuffle always deals the gap into the top-left cell; 7 stands beside it.
  click 156 82
}

watcher() {
  # Below and between the eyes, so that they look inwards and down.
  at 200 170
  at 150 160
  at 133 150
}

runaway() {
  sleep 1
}

listmover() {
  # Rows are 13 pixels from the list's inner top edge; the left list starts at y 32.
  click 100 53
  xdotool keydown ctrl && click 100 79 && xdotool keyup ctrl
  click 280 76
  click 100 53
  xdotool keydown ctrl && click 100 66 && xdotool keyup ctrl
}

piclist() {
  click 300 74
}

clicklabels() {
  local point
  for point in "40 30" "230 70" "120 160" "330 250" "410 120" "60 300"; do
    # shellcheck disable=SC2086
    click $point
    sleep 0.1
  done
}

echoes() {
  type_text "alma"
  click 125 228
  click 360 58
  type_text " körte"
  keys Tab
  # Far enough from the last click that this one is not a double click selecting a word.
  sleep 0.6
  click 360 58
  type_text " szilva"
}

# The ball game: reads the window's pixels and steers the paddle until three bricks have gone and
# the ball is in open field, for at most a minute a game and a few games.
ballgame_scene() {
  for _ in 1 2 3 4; do
    launch ballgame "Fallabda"
    if steer; then
      capture ballgame
      quit
      return
    fi
    quit
    echo "screenshots: ballgame: the ball was lost; a new game"
  done
  echo "screenshots: the ball game was lost every time; no picture taken" >&2
  return 1
}

# Prints, from one capture of the window, the boxes of the red ball and of the blue paddle as
# W H X Y each (0 0 ... where nothing shows) and the count of yellow pixels, in one line.
look() {
  import -window "$win" ppm:- 2>/dev/null | convert ppm:- \
    \( +clone -fill black +opaque '#ff0000' -format '%@ ' -write info:- +delete \) \
    \( +clone -fill black +opaque '#0000ff' -format '%@ ' -write info:- +delete \) \
    -fill white -opaque '#ffff00' -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]\n' \
    info:- 2>/dev/null | sed 's/[x+]/ /g'
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

steer() {
  # The designed client width gives bricks of 86 x 28, 84 x 26 of them yellow inside the outline.
  local cw=688 floor=425 wall=84 ball=28 half_paddle=43 brick=$((84 * 26))
  local deadline=$(($(now_ms) + 60000)) step=15 still=0
  local full="" t bw bh bx by px yellow
  local last_t='' last_x='' last_y='' last_px='' pressed=0
  while [ "$(now_ms)" -lt "$deadline" ]; do
    t=$(now_ms)
    read -r bw bh bx by _ _ px _ yellow < <(look) || continue
    [ -n "$yellow" ] || continue
    [ -n "$full" ] || full=$yellow
    # A lost game: the ball stands still while the box is up.
    if [ "$bx" = "$last_x" ] && [ "$by" = "$last_y" ]; then
      still=$((still + 1))
      [ $still -ge 4 ] && return 1
    else
      still=0
    fi
    if [ "$bw" -lt "$ball" ] || [ "$bh" -lt "$ball" ]; then
      last_x=$bx last_y=$by
      continue
    fi
    if [ $(((full - yellow) / brick)) -ge 3 ] && [ "$by" -gt $((wall + 40)) ] &&
      [ "$by" -lt $((floor - 120)) ]; then
      return 0
    fi
    # Learn the paddle's step from how far the last presses took it.
    if [ -n "$last_px" ] && [ "$pressed" != 0 ] && [ "$px" -gt 0 ] &&
      [ "$px" -lt $((cw - 2 * half_paddle - 20)) ]; then
      local moved=$((px - last_px))
      [ "$moved" -lt 0 ] && moved=$((-moved))
      [ "$moved" -gt 0 ] && step=$((moved / (pressed < 0 ? -pressed : pressed)))
    fi
    # Aim where the ball will come down, folding its path at the side walls.
    local target=$bx
    if [ -n "$last_t" ] && [ "$by" -gt "$last_y" ] && [ "$t" -gt "$last_t" ]; then
      local dt=$((t - last_t)) vx vy land span=$((cw - ball))
      vx=$(((bx - last_x) * 1000 / dt)) vy=$(((by - last_y) * 1000 / dt))
      if [ "$vy" -gt 0 ]; then
        land=$((bx + vx * (floor - ball - by) / vy))
        land=$(((land % (2 * span) + 2 * span) % (2 * span)))
        [ "$land" -gt "$span" ] && land=$((2 * span - land))
        target=$land
      fi
    fi
    local diff=$((target + ball / 2 - px - half_paddle)) n
    n=$(((diff + (diff < 0 ? -step : step) / 2) / step))
    [ $n -gt 8 ] && n=8
    [ $n -lt -8 ] && n=-8
    if [ $n -gt 0 ]; then
      # shellcheck disable=SC2046
      xdotool key --delay 5 $(yes Right | head -n $n)
    elif [ $n -lt 0 ]; then
      # shellcheck disable=SC2046
      xdotool key --delay 5 $(yes Left | head -n $((-n)))
    fi
    pressed=$n last_px=$px last_t=$t last_x=$bx last_y=$by
  done
  return 1
}

wanted=" ${*:-${all[*]}} "

for entry in "${programs[@]}"; do
  name=${entry%%|*} caption=${entry#*|}
  [[ $wanted == *" $name "* ]] || continue
  start_display 1280x1024x24
  if [ "$name" = ballgame ]; then
    ballgame_scene
  else
    launch "$name" "$caption"
    [ "$name" = blankform ] || "$name"
    shoot "$name"
    quit
  fi
  stop_display
done

# Typed under a window manager, whose keyboard map xdotool cannot extend with accented letters.
echoes_inspected() {
  type_text "alma"
  keys Tab
  sleep 0.6
  click 360 58
  type_text " fa"
}

# The inspector beside the echoes and the drawing program, under a window manager that places
# it and frames both windows as a desktop does: a scene, then the component in the tree's row
# at the height given chosen.
inspected() {
  local insp
  start_display 1600x900x24
  command -v openbox >/dev/null || { echo "screenshots: openbox is missing"; exit 1; }
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  sleep 1
  options=(--inspect)
  launch "$1" "$2"
  insp=$("$xwin" wait "$2 – inspector" 10) || { echo "screenshots: no inspector"; exit 1; }
  "$4"
  sleep 0.3
  # The row of the component named, in the inspector's tree.
  xdotool mousemove --window "$insp" 120 "$3" click 1
  xdotool mousemove --window "$insp" 40 40
  sleep 0.5
  # Both windows, with their frames.
  local x0 y0 x1 y1
  read -r x0 y0 x1 y1 < <(for w in "$win" "$insp"; do xwininfo -id "$w"; done | awk '
    /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF; print x, y, x + w, y + h }' |
    awk 'NR == 1 { a = $1; b = $2; c = $3; d = $4 }
      { if ($1 < a) a = $1; if ($2 < b) b = $2; if ($3 > c) c = $3; if ($4 > d) d = $4 }
      END { print a - 6, b - 28, c + 6, d + 6 }')
  import -window root -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" -strip \
    "png:$out/$1-inspector.png"
  echo "screenshots: docs/screenshots/$1-inspector.png"
  options=()
  quit
  stop_display
}
for entry in "${programs[@]}"; do
  name=${entry%%|*} caption=${entry#*|}
  [[ $wanted == *" $name "* ]] || continue
  case $name in
    echoes) inspected echoes "$caption" 141 echoes_inspected ;;
    sketcher) inspected sketcher "$caption" 127 sketcher ;;
  esac
done

# At scale 2 a window is twice its size on the screen, and so is its place.
scale=2
for entry in "${programs[@]}"; do
  name=${entry%%|*} caption=${entry#*|}
  [[ " sketcher piclist " == *" $name "* ]] && [[ $wanted == *" $name "* ]] || continue
  start_display 2560x2048x24
  launch "$name" "$caption"
  "$name"
  shoot "$name@2x"
  quit
  stop_display
done
