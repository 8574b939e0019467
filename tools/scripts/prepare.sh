# Shared by ./run and ./test: installs what is missing and builds. Sourced, with $root set to the checkout.

install_missing_packages() {
    local missing=() package as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "No apt-get here: trusting that the equivalents of packages.txt are installed." >&2
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET
build() {
    (
        cd "$root"
        cmake --preset "$1" --log-level=WARNING >/dev/null
        # An up-to-date build still re-checks the source folders and says so: keep those two lines back.
        cmake --build --preset "$1" --target "$2" |
            awk '/Re-checking globbed directories|^ninja: no work to do/ { next } { print; fflush() }' >&2
    )
}
