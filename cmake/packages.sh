# Sourced by run.sh and test.sh: installs those of the given Debian packages that are missing.

BUILD_PACKAGES=(g++ cmake ninja-build libpugixml-dev libgtest-dev libbenchmark-dev qt6-base-dev qt6-qpa-plugins
    fonts-dejavu-core)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
