# The Debian packages that building, running and testing need. Sourced by ./run and ./test.

packages=(
    g++ cmake ninja-build ccache pkg-config clang-format
    qtbase5-dev libusb-1.0-0-dev fonts-dejavu-core fonts-liberation
    libgtest-dev libgmock-dev umockdev libumockdev-dev
    python3-pyvisa python3-pyvisa-py poppler-utils xvfb xdotool locales
)

install_missing_packages() {
    local package missing=() sudo=()
    for package in "${packages[@]}"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
