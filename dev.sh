#!/usr/bin/env bash
# Developer entry point.
#
#   ./dev.sh demo                 build and start the demo host
#   ./dev.sh test                 build and run the whole test suite
#   ./dev.sh test --sanitize      the same, built with AddressSanitizer and UBSan
#   ./dev.sh test --tsan          the thread-heavy tests, built with ThreadSanitizer
#   ./dev.sh build                configure and build only
#   ./dev.sh fuzz [libFuzzer options...]
#                                 the layout reader, then the help map reader, under libFuzzer
#                                 (clang, ASan, UBSan) in build-fuzz/, ten minutes each unless
#                                 TARN_FUZZ_SECONDS says otherwise
#   ./dev.sh docs                 the API reference: build/docs/html/ and build/docs/gui-tarn.qch
#   ./dev.sh package              Debian packages in build-package/, checked with lintian
#                                 and by building a host program against them
#
# Missing Debian packages are installed first (with apt-get as root; otherwise the
# exact command to run is printed). Build trees: build/, build-asan/, build-tsan/,
# build-package/.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"

packages=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev qt6-base-dev-tools libgl-dev libpcre2-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    doxygen qt6-documentation-tools
    dpkg-dev file lintian
    fonts-dejavu-core adwaita-icon-theme
    xvfb xauth xdotool imagemagick x11-utils poppler-utils xdg-utils
)

ensure_packages() {
    "$here/tools/ensure-debian-packages.sh" "${packages[@]}"
}

jobs="$(nproc 2>/dev/null || echo 2)"

configure() { # <build dir> [cmake options...]
    local dir="$1"
    shift
    local launcher=()
    if command -v ccache >/dev/null 2>&1; then
        launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    fi
    local werror=OFF
    [ "${CI:-}" = "true" ] && werror=ON
    cmake -S . -B "$dir" -G Ninja \
        -DCMAKE_BUILD_TYPE="${TARN_BUILD_TYPE:-RelWithDebInfo}" \
        -DTARN_WERROR="$werror" \
        "${launcher[@]}" "$@"
}

configure_and_build() { # <build dir> [cmake options...]
    configure "$@"
    cmake --build "$1" -j "$jobs"
}

run_tests() { # <build dir> [ctest options...]
    local dir="$1"
    shift
    ctest --test-dir "$dir" --output-on-failure -j "$jobs" "$@"
}

command="${1:-}"
shift || true

case "$command" in
demo)
    ensure_packages
    configure_and_build build
    exec build/demo-root/bin/tarn-demo "$@"
    ;;
build)
    ensure_packages
    configure_and_build build
    ;;
docs)
    ensure_packages
    configure build
    cmake --build build --target docs
    ;;
package)
    ensure_packages
    # Installed below /usr, without run paths, with Debian's hardening flags.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
    LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
    export CXXFLAGS LDFLAGS
    configure_and_build build-package -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_RPATH=ON \
        -DTARN_BUILD_TESTS=OFF -DTARN_BUILD_DEMO=OFF -DTARN_DEBIAN_PACKAGE=ON
    rm -f build-package/*.deb
    (cd build-package && cpack -G DEB)
    # Errors fail; the warnings that remain are explained in README.md.
    lintian --fail-on error build-package/*.deb
    cmake -DDEB_DIR="$here/build-package" -DSOURCE_DIR="$here/tests/install" \
        -DWORK_DIR="$here/build-package/package-check" -P tests/package/check_debian_packages.cmake
    ls -1 build-package/*.deb
    ;;
test)
    ensure_packages
    mode="${1:-}"
    case "$mode" in
    "")
        configure_and_build build
        run_tests build
        ;;
    --sanitize)
        configure_and_build build-asan -DTARN_SANITIZE="address;undefined" -DCMAKE_BUILD_TYPE=Debug
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
        export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$here/tests/support/ubsan.supp"
        run_tests build-asan -LE no-sanitize
        ;;
    --tsan)
        configure_and_build build-tsan -DTARN_SANITIZE=thread -DCMAKE_BUILD_TYPE=Debug
        export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$here/tests/support/tsan.supp"
        run_tests build-tsan -L threads
        ;;
    *)
        echo "unknown test mode: $mode (use --sanitize or --tsan)" >&2
        exit 2
        ;;
    esac
    ;;
fuzz)
    ensure_packages
    "$here/tools/ensure-debian-packages.sh" clang
    configure build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTARN_SANITIZE="address;undefined" -DTARN_FUZZ=ON -DTARN_BUILD_DEMO=OFF \
        -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
    cmake --build build-fuzz -j "$jobs" --target layout_fuzzer help_map_fuzzer
    # New inputs go to the working corpora; the saved ones in tests/fuzz/ (with the
    # layout inputs that must be refused) seed them and are what `./dev.sh test`
    # replays. Crashes land in build-fuzz/artifacts/.
    mkdir -p build-fuzz/layout-corpus build-fuzz/help-map-corpus build-fuzz/artifacts
    # Qt keeps process-wide caches until exit; leaks are not what this run looks for.
    export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$here/tests/support/ubsan.supp"
    export QT_QPA_PLATFORM=offscreen
    build-fuzz/tests/fuzz/layout_fuzzer -max_total_time="${TARN_FUZZ_SECONDS:-600}" \
        -max_len=65536 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -dict=tests/fuzz/layout.dict -artifact_prefix=build-fuzz/artifacts/ "$@" \
        build-fuzz/layout-corpus tests/fuzz/layout-corpus tests/fuzz/layout-refused
    exec build-fuzz/tests/fuzz/help_map_fuzzer -max_total_time="${TARN_FUZZ_SECONDS:-600}" \
        -max_len=65536 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
        -artifact_prefix=build-fuzz/artifacts/help-map- "$@" \
        build-fuzz/help-map-corpus tests/fuzz/help-map-corpus
    ;;
*)
    sed -n '2,19p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
