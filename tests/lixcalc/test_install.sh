#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs with the build
# folder and the source folder out of sight (an empty file system mounted over each, in a
# mount namespace of the test's own, where the system allows one). The commands are in bin,
# their helpers (LixDati, LixMod, the PDF module) in lib/lix; in the build tree all of them lie
# side by side in bin, and the programs are run from there first. In a temporary XDG tree the
# desktop entry is the default application of the data files.
# Usage: test_install.sh BUILD_DIR SOURCE_DIR VERSION WITH_GUI WITH_CHILDREN
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd) version=$3 gui=$4 children=$5

work=$(mktemp -d "${TMPDIR:-/tmp}/lix-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$source"/examples/*.lix "$work/"

# Lix from BIN, on a display of its own, takes the input command and starts LixDati from DIR.
cat >"$work/starts_child.sh" <<'STARTS'
set -euo pipefail
bin=$1 dir=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "note: no xvfb-run or xdotool, $bin/Lix not started" >&2; exit 0; }
mkdir -p "$3"
cd "$3"
unset QT_QPA_PLATFORM
xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash -c '
  bin=$1 dir=$2
  "$bin/Lix" >/dev/null 2>&1 &
  lix=$!
  started=""
  for _ in $(seq 300); do
    wid=$(xdotool search --pid "$lix" 2>/dev/null | head -n 1 || true)
    if [ -n "$wid" ]; then
      xdotool windowfocus --sync "$wid" 2>/dev/null || true
      xdotool key --delay 25 I 2>/dev/null || true
    fi
    for p in /proc/[0-9]*; do
      if [ "$(readlink "$p/exe" 2>/dev/null)" = "$dir/LixDati" ]; then started=${p#/proc/}; fi
    done
    [ -n "$started" ] && break
    sleep 0.1
  done
  [ -n "$started" ] && kill "$started" 2>/dev/null
  kill "$lix" 2>/dev/null
  wait "$lix" 2>/dev/null || true
  [ -n "$started" ] || { echo "FAIL: $bin/Lix did not start $dir/LixDati" >&2; exit 1; }
  echo "$bin/Lix started $dir/LixDati"
' bash "$bin" "$dir"
STARTS

# The build tree: the helpers beside the programs.
if [ "$gui" = 1 ]; then
  QT_QPA_PLATFORM=offscreen "$build/bin/LixCalc" --pdf "$work/build-tree.pdf" "$work/variable_two_points.lix" \
    || { echo "FAIL: LixCalc --pdf in the build tree" >&2; exit 1; }
fi
if [ "$children" = 1 ]; then
  bash "$work/starts_child.sh" "$build/bin" "$build/bin" "$work/run-build"
fi

cat >"$work/checks.sh" <<'CHECKS'
set -euo pipefail
prefix=$1 work=$2 version=$3 gui=$4 children=$5 build=$6
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -e "$build/CMakeCache.txt" ] && echo "note: the build folder is in sight" >&2
export QT_QPA_PLATFORM=offscreen
bin=$prefix/bin helpers=$prefix/lib/lix share=$prefix/share

[ "$("$bin/LixCalc" --version)" = "LixCalc $version" ] || fail "LixCalc --version"
"$bin/LixCalc" --json "$work/helical_bevel_tapered_O.lix" | grep -q '^{"ok":true,' || fail "LixCalc --json"
pages=LixCalc commands=LixCalc
[ "$gui" = 1 ] && pages="Lix LixCalc LixDati LixMod" commands="Lix LixCalc"
for page in $pages; do
  gzip -t "$share/man/man1/$page.1.gz" 2>/dev/null || fail "no compressed manual page of $page"
done
# Only the commands are in bin.
[ "$(ls "$bin" | sort | tr '\n' ' ')" = "$commands " ] || fail "bin holds $(ls "$bin" | tr '\n' ' ')"
[ -f "$share/doc/lix/copyright" ] && gzip -t "$share/doc/lix/changelog.gz" || fail "no copyright or changelog"

if [ "$gui" = 1 ]; then
  [ -f "$helpers/lixcalc-pdf.so" ] || fail "no PDF module in lib/lix"
  "$bin/LixCalc" --pdf "$work/one.pdf" "$work/variable_two_points.lix" || fail "LixCalc --pdf"
  [ "$(head -c 5 "$work/one.pdf")" = "%PDF-" ] || fail "no PDF written"
  mkdir "$work/pdfs"
  ls "$work"/*.lix | "$bin/LixCalc" --pdf "$work/pdfs" - || fail "LixCalc --pdf into a folder"
  [ "$(ls "$work/pdfs" | wc -l)" = "$(ls "$work"/*.lix | wc -l)" ] || fail "one PDF per data file"

  [ -x "$bin/Lix" ] || fail "no Lix"
  if ldd "$bin/Lix" | grep -q 'not found'; then fail "Lix misses a library"; fi
  [ -f "$share/applications/lix.desktop" ] || fail "no desktop entry"
  for icon in scalable/apps/lix.svg 48x48/apps/lix.png 256x256/apps/lix.png; do
    [ -f "$share/icons/hicolor/$icon" ] || fail "no icon $icon"
  done
  [ -f "$share/metainfo/org.lix_project.Lix.metainfo.xml" ] || fail "no AppStream metadata"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/lix.desktop" || fail "desktop entry"
  fi
  # The data files belong to the desktop entry, in an XDG tree of the test's own.
  if command -v xdg-mime >/dev/null && command -v update-mime-database >/dev/null \
     && command -v update-desktop-database >/dev/null; then
    XDG_DATA_DIRS="$share" update-mime-database "$share/mime"
    update-desktop-database "$share/applications"
    grep -qx 'application/x-lix:\*\.lix' "$share/mime/globs" || fail "no glob *.lix for application/x-lix"
    grep -q 'xml:lang="it">File dati Lix<' "$share/mime/application/x-lix.xml" || fail "no Italian comment"
    default=$(env -i PATH="$PATH" HOME="$work/home" XDG_DATA_HOME="$work/xdg/data" \
      XDG_CONFIG_HOME="$work/xdg/config" XDG_DATA_DIRS="$share" XDG_CONFIG_DIRS="$work/xdg/etc" \
      xdg-mime query default application/x-lix)
    [ "$default" = lix.desktop ] || fail "xdg-mime: default application of .lix files is '$default'"
  else
    echo "note: no xdg-mime, update-mime-database or update-desktop-database, association not checked" >&2
  fi
  # Lix comes up and stays up until it is ended.
  status=0
  timeout 2 "$bin/Lix" >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "Lix ended by itself with status $status"
fi

if [ "$children" = 1 ]; then
  [ -x "$helpers/LixDati" ] && [ -x "$helpers/LixMod" ] || fail "the child programs are not in lib/lix"
  # Lix from the prefix starts LixDati from lib/lix.
  bash "$work/starts_child.sh" "$bin" "$helpers" "$work/run"
fi
echo "installed programs run from $prefix"
CHECKS

# The build and source folders out of sight, when this system lets the test hide them.
hide=""
for dir in "$build" "$source"; do
  hide+="mount -t tmpfs -o size=1m lix-hidden '$dir' && "
done
if unshare -m true 2>/dev/null; then
  unshare -m sh -c "$hide exec bash '$work/checks.sh' \"\$@\"" sh \
    "$prefix" "$work" "$version" "$gui" "$children" "$build"
else
  echo "note: no mount namespace here, the build folder stays in sight" >&2
  bash "$work/checks.sh" "$prefix" "$work" "$version" "$gui" "$children" "$build"
fi

