#!/usr/bin/env bash
# Without root or sudo, run.sh and test.sh name the packages that they lack and the command that would install them,
# and stop there. Usage: missing-packages.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# What install_missing needs, and no sudo.
mkdir "$work/bin"
for tool in bash dpkg-query grep cat; do
    ln -s "$(command -v "$tool")" "$work/bin/"
done
# Root would install, so root plays an ordinary user.
as_user=()
((EUID != 0)) || as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)

status=0
"${as_user[@]}" env -i PATH="$work/bin" bash -c 'set -euo pipefail; source "$1"; install_missing bash quillon-no-such-package' \
    _ "$1/cmake/packages.sh" 2>"$work/said" || status=$?
cat "$work/said"
[[ $status == 1 ]]
grep -qx 'These Debian packages are missing: quillon-no-such-package' "$work/said"
grep -qx '    apt-get update && apt-get install -y --no-install-recommends quillon-no-such-package' "$work/said"
! grep -q 'command not found' "$work/said"
