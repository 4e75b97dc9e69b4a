# Shared by ./play and ./check, which run from the root of the checkout.

fail() {
    echo "$*" >&2
    exit 1
}

# install_packages play|check
install_packages() {
    local stop='' wanted missing=() package as_root=()
    [[ $1 == play ]] && stop='/^\[check\]/,$d;'
    mapfile -t wanted < <(sed "$stop"'/^[#[]/d;/^$/d' scripts/packages.txt)

    if ! grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release; then
        [[ -d build ]] || echo "This is not Debian 12. Tandor needs your system's equivalents of: ${wanted[*]}" >&2
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --target "${@:-all}"
}
