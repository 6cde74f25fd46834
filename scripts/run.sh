#!/usr/bin/env bash
# Sets up and builds Lix, then starts the main program in the working directory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh" build
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting Lix on a virtual X display (xvfb-run)." >&2
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/bin/Lix" "$@"
fi
exec "$root/build/bin/Lix" "$@"
