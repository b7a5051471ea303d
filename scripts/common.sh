# The steps that ./run, ./test and .ci/run share.
# shellcheck shell=bash

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

say() { printf '==> %s\n' "$*"; }

fail() {
    printf '%s\n' "$@" >&2
    exit 1
}

# Prints the packages of packages.txt that are neither installed nor provided by one that is.
missing_packages() {
    # shellcheck disable=SC2016 # The format is dpkg's.
    dpkg-query --show --showformat '${db:Status-Status} ${Package} ${Provides}\n' |
        awk 'NR == FNR { if ($1 == "installed") { gsub(",", " "); for (i = 2; i <= NF; i++) have[$i] } next }
             /^[^#]/ && !($1 in have) { print $1 }' - "$root/packages.txt"
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        [[ -n ${TARSA_SKIP_PACKAGES:-} ]] || fail \
            "This is not a Debian system, so the packages cannot be installed for you." \
            "Install what packages.txt lists, then try again with TARSA_SKIP_PACKAGES=1."
    fi
    [[ -z ${TARSA_SKIP_PACKAGES:-} ]] || return 0

    local missing as_root=(env DEBIAN_FRONTEND=noninteractive)
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "Install these as root, then try again: ${missing[*]}"
        as_root=(sudo "${as_root[@]}")
    fi
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -q -y --no-install-recommends "${missing[@]}" || fail \
        "The packages could not be installed; packages.txt has their names on Debian 12." \
        "Install their equivalents, then try again with TARSA_SKIP_PACKAGES=1."
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building build/$preset"
    # TARSA_WARNINGS_AS_ERRORS, as CI sets it, lets no warning through.
    local strict=()
    [[ -z ${TARSA_WARNINGS_AS_ERRORS:-} ]] || strict=(-DCMAKE_COMPILE_WARNING_AS_ERROR=ON)
    if [[ ! -f $root/build/$preset/build.ninja || ${#strict[@]} -gt 0 ]]; then
        cmake -S "$root" --preset "$preset" --log-level=WARNING "${strict[@]}"
    fi
    cmake --build "$root/build/$preset" --parallel "${TARSA_JOBS:-$(nproc)}" --target "${@:-all}"
}

make_pack() {
    say "Making the starter pack in build/content"
    /usr/bin/python3 "$root/content/build.py" --jobs "${TARSA_JOBS:-$(nproc)}"
}
