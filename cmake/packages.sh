# Sourced by run.sh and test.sh: installs those of the given Debian packages that are missing.

BUILD_PACKAGES=(g++ cmake ninja-build libpugixml-dev libgtest-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
    fonts-dejavu-core)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        # Without sudo nothing can be installed from here, so the message is all that one can give.
        command -v sudo >/dev/null || {
            cat >&2 <<MESSAGE
These Debian packages are missing: ${missing[*]}
They cannot be installed without root or sudo. An administrator would install them with:
    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}
MESSAGE
            return 1
        }
        sudo=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
