# Shared by ./play, ./check and the scripts in tools/. Source it from the project's root.

# Installs the Debian packages of tools/packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
        return
    fi
    for package in $(grep -v '^#' tools/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "That needs root or sudo." >&2; return 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]. Progress goes to stderr, since the game's stdout may be a control channel.
build() {
    local preset=$1
    shift
    mkdir -p build
    (
        flock 9
        [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
        ninja -C "build/$preset" -j "$(nproc)" "$@"
    ) 9>"build/$preset.lock" >&2
}
