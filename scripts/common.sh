# Shared by the commands in the project's root. Expects $root to name that folder.

build_packages=(g++ cmake ninja-build)

# Installs those of the given Debian packages that are missing, or prints the command that does.
need_packages() {
    command -v dpkg-query >/dev/null || return 0
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! sudo -n true 2>/dev/null; then
            echo "Some packages are missing. Install them with:" >&2
            echo "  sudo sh -c 'apt-get update && apt-get install -y ${missing[*]}'" >&2
            exit 1
        fi
        as_root=(sudo -n)
    fi
    echo "Installing ${missing[*]} ..." >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >&2
}

# Brings the build of a CMake preset up to date. Stations that start together build one at a time.
build() (
    local preset=$1
    cd "$root"
    mkdir -p "build/$preset"
    exec 9>"build/$preset/.lock"
    flock 9
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" --parallel "$(nproc)" >&2
)

# The project's C++ files, each followed by a zero byte.
source_files() {
    find "$root" \( -path "$root/build" -o -path "$root/.*" \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0
}

# Holds the product's sources, and the headers that they include, to the settings in .clang-tidy. It reads the
# compile commands of the release build, which has no precompiled headers; clang 14 cannot read <source_location>.
check_style() (
    cd "$root"
    [[ -f build/release/build.ninja ]] || cmake --preset release >/dev/null
    local folders="platform|library|records|dialogs|order_header|order_lines|posting|documents|reports|pricing"
    echo "clang-tidy ..." >&2
    run-clang-tidy-16 -quiet -p build/release -j "$(nproc)" "^$root/($folders|utilities|suite)/" 2>&1 |
        { grep -v -E '^(clang-tidy-16 |[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter|Enabled checks:|Running clang-tidy)' || true; }
)
