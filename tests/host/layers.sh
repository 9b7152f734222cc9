#!/usr/bin/env bash
# Checks that every source includes only what its place in the architecture allows. Usage: layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"
status=0

forbid() { # WHY PATTERN FOLDER...
    if grep -rnE --include='*.h' --include='*.cpp' "^#include [\"<]$2" "${@:3}"; then
        echo "^ $1"
        status=1
    fi
}

forbid "the library must not know that its platform is a stand-in" 'platform/.*(host|src)/' HUXUI
forbid "nothing depends on the workbench" '(workbench|tests)/' HUXUI platform
forbid "Qt stays in workbench/window" 'Q[A-Z][A-Za-z]+>' HUXUI platform workbench/commands workbench/user
forbid "the workbench uses public headers only" '.*(/src/|PrivateInterfaces)' workbench

later=(core math geometry scene model command dialog editor immersive shapedesign)
while ((${#later[@]} > 1)); do
    layer=${later[0]}
    later=("${later[@]:1}")
    forbid "platform/$layer uses a layer that is built on it" "platform/($(IFS='|' && echo "${later[*]}"))/" "platform/$layer"
done
exit $status
