#!/usr/bin/env bash
# Checks the answers of the workbench's command line. Takes the path of the program.
set -euxo pipefail
workbench=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

refused() {
    local status=0
    "$workbench" "$@" 2>"$out/error" || status=$?
    [[ $status == 2 && $(wc -l <"$out/error") == 1 ]]
}

[[ $("$workbench" --help) == *"tour --list"* ]]
[[ $("$workbench" --help) == "$("$(dirname "$0")/../../../run.sh" --help)" ]]
grep -qx look-around <<<"$("$workbench" tour --list)"

refused tour no-such-journey
refused tour --out
refused tour look-around --out /dev/null/pictures
refused nonsense

# With a display that does not answer it says so, and goes on to the tour, which is cut short here: in a folder of
# the test's own, and not in the user's build/tour.
exec {said}< <(DISPLAY=:none QUILLON_TOUR_FOLDER=$out/default exec env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    "$workbench" 2>&1)
read -r -u "$said" line
kill $!
[[ $line == "No display can be opened"* ]]

mkdir "$out/look-around"
touch "$out/look-around/99-step.png"
[[ $("$workbench" tour look-around --out "$out") == ok*look-around* ]]
[[ -s $out/look-around/01-step.png && ! -e $out/look-around/99-step.png ]]
