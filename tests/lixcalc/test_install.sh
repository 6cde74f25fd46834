#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs with the build
# folder and the source folder out of sight (an empty file system mounted over each, in a
# mount namespace of the test's own, where the system allows one).
# Usage: test_install.sh BUILD_DIR SOURCE_DIR VERSION WITH_GUI WITH_CHILDREN
set -euo pipefail
build=$(cd "$1" && pwd) source=$(cd "$2" && pwd) version=$3 gui=$4 children=$5

work=$(mktemp -d "${TMPDIR:-/tmp}/lix-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
cp "$source"/examples/*.lix "$work/"

cat >"$work/checks.sh" <<'CHECKS'
set -euo pipefail
prefix=$1 work=$2 version=$3 gui=$4 children=$5 build=$6
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -e "$build/CMakeCache.txt" ] && echo "note: the build folder is in sight" >&2
export QT_QPA_PLATFORM=offscreen
bin=$prefix/bin

[ "$("$bin/LixCalc" --version)" = "LixCalc $version" ] || fail "LixCalc --version"
"$bin/LixCalc" --json "$work/helical_bevel_tapered_O.lix" | grep -q '^{"ok":true,' || fail "LixCalc --json"
[ -f "$prefix/share/man/man1/LixCalc.1" ] || fail "no manual page"

if [ "$gui" = 1 ]; then
  [ -f "$bin/lixcalc-pdf.so" ] || fail "no PDF module beside LixCalc"
  "$bin/LixCalc" --pdf "$work/one.pdf" "$work/variable_two_points.lix" || fail "LixCalc --pdf"
  [ "$(head -c 5 "$work/one.pdf")" = "%PDF-" ] || fail "no PDF written"
  mkdir "$work/pdfs"
  ls "$work"/*.lix | "$bin/LixCalc" --pdf "$work/pdfs" - || fail "LixCalc --pdf into a folder"
  [ "$(ls "$work/pdfs" | wc -l)" = "$(ls "$work"/*.lix | wc -l)" ] || fail "one PDF per data file"

  [ -x "$bin/Lix" ] || fail "no Lix"
  if ldd "$bin/Lix" | grep -q 'not found'; then fail "Lix misses a library"; fi
  [ -f "$prefix/share/applications/lix.desktop" ] || fail "no desktop entry"
  [ -f "$prefix/share/icons/hicolor/scalable/apps/lix.svg" ] || fail "no icon"
  # Lix comes up and stays up until it is ended.
  status=0
  timeout 2 "$bin/Lix" >/dev/null 2>&1 || status=$?
  [ "$status" = 124 ] || fail "Lix ended by itself with status $status"
fi

if [ "$children" = 1 ]; then
  [ -x "$bin/LixDati" ] && [ -x "$bin/LixMod" ] || fail "the child programs are not beside Lix"
fi
# Lix from the prefix starts LixDati from its own folder: the input command on a display of its own.
if [ "$children" = 1 ] && command -v xvfb-run >/dev/null && command -v xdotool >/dev/null; then
  mkdir -p "$work/run"
  cd "$work/run"
  unset QT_QPA_PLATFORM
  xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    bin=$1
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
        if [ "$(readlink "$p/exe" 2>/dev/null)" = "$bin/LixDati" ]; then started=${p#/proc/}; fi
      done
      [ -n "$started" ] && break
      sleep 0.1
    done
    [ -n "$started" ] && kill "$started" 2>/dev/null
    kill "$lix" 2>/dev/null
    wait "$lix" 2>/dev/null || true
    [ -n "$started" ] || { echo "FAIL: Lix from the prefix did not start LixDati beside it" >&2; exit 1; }
    echo "Lix from the prefix started $bin/LixDati"
  ' bash "$prefix/bin"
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

