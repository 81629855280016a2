#!/usr/bin/env bash
# Takes the pictures of the user manual by running Pixelvane under a virtual X
# display with a small window manager, once in English and once in German:
#   resources/help/<en|de>/images/*.png   windows, menus and dialogs
#   resources/help/images/tools/*.png     the tool box and toolbar buttons
#   resources/help/images/pixelvane.png   the program's icon for the page head
# Needs the Debian packages xvfb, openbox, imagemagick and xdotool, and a built
# pixelvane. Rerun it whenever the windows change.
# Usage: scripts/help_screenshots.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
PROGRAM=$ROOT/${1:-build}/pixelvane
HELP=$ROOT/resources/help
# A fixed, plain folder: its path shows in the File menu's recent files.
WORK=/tmp/pixelvane-help
DISPLAY_NUMBER=${DISPLAY_NUMBER:-51}
export DISPLAY=:$DISPLAY_NUMBER

[[ -x $PROGRAM ]] || { echo "build pixelvane first: $PROGRAM" >&2; exit 1; }
for tool in Xvfb openbox import convert xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 1; }
done

PIDS=()
cleanup() { for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

rm -rf "$WORK"
mkdir -p "$WORK/Icons" "$WORK/out" "$WORK/run" "$HELP/images/tools"
chmod 700 "$WORK/run"
cp "$ROOT/resources/icons/pixelvane.ico" "$WORK/Icons/"
cp "$ROOT/resources/icons/hicolor/64x64/apps/pixelvane.png" "$HELP/images/pixelvane.png"

Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
PIDS+=($!)
sleep 1
openbox >/dev/null 2>&1 &
PIDS+=($!)
sleep 1

# Small, flat PNGs: screenshots have few colours.
save() { convert "$1" -strip PNG8:"$2"; }

main_window() { xdotool search --sync --onlyvisible --name ' - Pixelvane$' | head -1; }

# The newest visible window other than the main one (a dialog or a menu).
other_window() {
  local main=$1 w
  for _ in $(seq 50); do
    for w in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
      [[ $w != "$main" ]] && { echo "$w"; return; }
    done
    sleep 0.1
  done
  echo "no window appeared" >&2
  return 1
}

start() { # LANGUAGE SAVE_AS_FILTER_INDEX
  mkdir -p "$WORK/config/Pixelvane"
  printf '[ComDiaSettings]\nLang=%s\ncdSaveAsDirSetting=%s/out/\ncdSaveAsIndexSetting=%s\n' \
    "$1" "$WORK" "$2" >"$WORK/config/Pixelvane/Pixelvane.conf"
  (cd "$WORK" && HOME=$WORK XDG_CONFIG_HOME=$WORK/config XDG_RUNTIME_DIR=$WORK/run \
     exec "$PROGRAM" "$WORK/Icons/pixelvane.ico") >/dev/null 2>&1 &
  PV=$!
  PIDS+=($PV)
  MAIN=$(main_window)
  xdotool windowactivate --sync "$MAIN" 2>/dev/null || xdotool windowfocus --sync "$MAIN"
  sleep 0.5
}

stop() { kill "$PV" 2>/dev/null || true; wait "$PV" 2>/dev/null || true; sleep 0.5; }

# Where the window's contents start inside its frame (border, title bar).
frame_offsets() { # FRAMED_PNG -> "left top"
  local fw fh
  fw=$(identify -format '%w' "$1")
  fh=$(identify -format '%h' "$1")
  local cw ch
  read -r cw ch < <(xdotool getwindowgeometry "$MAIN" | awk '/Geometry/ {split($2, a, "x"); print a[1], a[2]}')
  local side=$(((fw - cw) / 2))
  echo "$side $((fh - ch - side))"
}

# A menu opened by its Alt key, cropped to the window's top-left part that
# holds the menu.
menu_shot() { # KEY OUT
  import -window root "$WORK/before.png"
  xdotool key "$1"
  sleep 0.8
  import -window root "$WORK/after.png"
  xdotool key Escape
  sleep 0.3
  local changed x y
  changed=$(convert "$WORK/before.png" "$WORK/after.png" -compose difference -composite \
    -threshold 1% -trim -format '%w %h %X %Y' info:)
  read -r w h x y <<<"${changed//+/}"
  local fx=$FRAME_X fy=$FRAME_Y
  convert "$WORK/after.png" -crop "$((x + w + 8 - fx))x$((y + h + 8 - fy))+$fx+$fy" +repage "$WORK/menu.png"
  save "$WORK/menu.png" "$2"
}

# Numbered marks on the main window, at places given in window contents
# coordinates (the menu bar included), for the list under the picture.
annotate_main() { # IN OUT LEFT TOP
  local dx=$3 dy=$4 args=() n=0 x y
  # 1 menu bar, 2 toolbar, 3 file name, 4 tool box, 5 size, 6 brush width,
  # 7 preview, 8 position, 9 canvas, 10 transparent colour, 11 drawing
  # colours, 12 palette, 13 More Colors, 14 colour readout, 15 language.
  for spot in 345,10 388,41 18,79 20,104 160,102 222,155 290,112 340,104 405,492 \
              535,150 535,203 535,253 535,351 535,380 535,468; do
    n=$((n + 1))
    x=$((${spot%,*} + dx))
    y=$((${spot#*,} + dy))
    args+=(-fill '#d63a2e' -stroke white -strokewidth 2 -draw "circle $x,$y $((x + 9)),$y")
    local tx=$((x - 4)) ty=$((y + 4))
    ((n >= 10)) && tx=$((x - 7))
    args+=(-fill white -stroke none -draw "text $tx,$ty '$n'")
  done
  convert "$1" -font DejaVu-Sans-Bold -pointsize 11 "${args[@]}" "$WORK/annotated.png"
  save "$WORK/annotated.png" "$2"
}

shots() { # LANGUAGE CODE FILE_KEY EDIT_KEY EFFECTS_KEY HELP_KEY ABOUT_LETTER
  local language=$1 out=$HELP/$2/images
  mkdir -p "$out"

  start "$language" 1
  # The pointer over a red pixel of the canvas fills the position and colour readouts.
  local geometry
  geometry=$(xdotool getwindowgeometry "$MAIN" | awk '/Position/ {print $2}')
  local wx=${geometry%,*} wy=${geometry#*,}
  local mb=$(($(xdotool getwindowgeometry "$MAIN" | awk '/Geometry/ {split($2, a, "x"); print a[2]}') - 492))
  xdotool mousemove "$((wx + 94 + 125))" "$((wy + mb + 161 + 55))"
  sleep 0.5
  import -frame -window "$MAIN" "$WORK/main.png"
  read -r left top < <(frame_offsets "$WORK/main.png")
  FRAME_X=$((wx - left))
  FRAME_Y=$((wy - top))
  annotate_main "$WORK/main.png" "$out/main.png" "$left" "$top"

  if [[ $2 == en ]]; then
    # The buttons once, without the frame; the pencil again while it is not lit.
    import -window "$MAIN" "$WORK/content.png"
    local names=(Pencil Eraser Line Flood Rect FilledRect Ellipse FilledEllipse Text Region
                 Picker Changer Inverse Gray Sharp Blur MoveU MoveD MoveL MoveR) i=0
    for name in "${names[@]}"; do
      convert "$WORK/content.png" -crop "34x34+$((7 + (i % 2) * 38))+$((mb + 101 + (i / 2) * 38))" \
        +repage "$WORK/button.png"
      [[ $name != Pencil ]] && save "$WORK/button.png" "$HELP/images/tools/$name.png"
      i=$((i + 1))
    done
    convert "$WORK/content.png" -crop "34x34+$((8 + 36 * 9))+$((mb + 4))" +repage "$WORK/button.png"
    save "$WORK/button.png" "$HELP/images/tools/Help.png"
    xdotool key e
    sleep 0.3
    import -window "$MAIN" "$WORK/content.png"
    convert "$WORK/content.png" -crop "34x34+7+$((mb + 101))" +repage "$WORK/button.png"
    save "$WORK/button.png" "$HELP/images/tools/Pencil.png"
    xdotool key p
  fi

  menu_shot "$3" "$out/menu-file.png"
  menu_shot "$4" "$out/menu-edit.png"
  menu_shot "$5" "$out/menu-effects.png"
  menu_shot "$6" "$out/menu-help.png"

  # Save As: the file window, then the colour depth window.
  xdotool key ctrl+u
  other_window "$MAIN" >/dev/null
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 5 "$WORK/out/heart.ico"
  xdotool key Return
  sleep 1
  local dialog
  dialog=$(other_window "$MAIN")
  import -frame -window "$dialog" "$WORK/dialog.png"
  save "$WORK/dialog.png" "$out/save-depth.png"
  xdotool key Escape
  sleep 0.5

  # About.
  xdotool key "$6"
  sleep 0.5
  xdotool key "$7"
  dialog=$(other_window "$MAIN")
  sleep 0.5
  import -frame -window "$dialog" "$WORK/dialog.png"
  save "$WORK/dialog.png" "$out/about.png"
  xdotool key Escape
  stop

  # A cursor: the colour question, then the hotspot window with a click on
  # the pencil's tip and a few test dots.
  start "$language" 3
  xdotool key ctrl+u
  other_window "$MAIN" >/dev/null
  sleep 0.5
  xdotool key ctrl+a
  xdotool type --delay 5 "$WORK/out/heart.cur"
  xdotool key Return
  sleep 1
  xdotool key Return # Yes: true colour
  sleep 1
  dialog=$(other_window "$MAIN")
  geometry=$(xdotool getwindowgeometry "$dialog" | awk '/Position/ {print $2}')
  local dx=${geometry%,*} dy=${geometry#*,}
  xdotool mousemove "$((dx + 27 + 17))" "$((dy + 19 + 17))" click 1
  sleep 0.5
  xdotool mousemove "$((dx + 60))" "$((dy + 180))" mousedown 1
  for step in $(seq 0 6 90); do xdotool mousemove "$((dx + 60 + step))" "$((dy + 180 + step / 3))"; done
  xdotool mouseup 1
  xdotool mousemove "$((dx + 40))" "$((dy + 27 + 17))"
  sleep 0.5
  import -frame -window "$dialog" "$WORK/dialog.png"
  save "$WORK/dialog.png" "$out/hotspot.png"
  xdotool key Escape
  stop
}

shots English en alt+f alt+d alt+e alt+h a
shots German de alt+d alt+b alt+e alt+h b
echo "pictures written under $HELP"
