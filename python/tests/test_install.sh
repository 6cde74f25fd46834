#!/bin/sh
# cmake --install puts the module where the system's Python finds it: into the user's site-packages
# for the prefix ~/.local, into Debian's folder of packaged modules for /usr (with DESTDIR).
# Usage: test_install.sh BUILD_DIR PYTHON
set -eu
build=$1
python=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

HOME=$tmp/home
export HOME
cmake --install "$build" --prefix "$HOME/.local" --component python >/dev/null
cd "$tmp"
found=$(env -u PYTHONPATH "$python" -c 'import lix; print(lix.__file__)')
case $found in
  "$HOME/.local/"*) ;;
  *) echo "lix imported from $found, not from the user's site-packages"; exit 1 ;;
esac
env -u PYTHONPATH "$python" -c 'import lix; assert lix.calculate(lix.read("'"$3"'/helical_bevel_tapered_O.lix"))["ok"]'

DESTDIR=$tmp/root cmake --install "$build" --prefix /usr --component python >/dev/null
module=$(cd "$tmp/root" && find . -name 'lix.*.so')
want=$("$python" -c 'import sysconfig; print(sysconfig.get_path("platlib", "deb_system" if "deb_system" in sysconfig.get_scheme_names() else "posix_prefix", vars={"base": "/usr", "platbase": "/usr"}))')
[ "$(dirname "$module" | cut -c2-)" = "$want" ] || { echo "with prefix /usr the module went to $module, not into $want"; exit 1; }
echo "ok: $found; /usr -> $want"
