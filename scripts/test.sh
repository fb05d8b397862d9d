#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Then the same tests
# again, built with clang's AddressSanitizer and UndefinedBehaviorSanitizer in
# a second build folder, where any report fails the run, and a bounded run
# of the height entry fuzzer, where any finding fails the run.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"
test_packages=(
    poppler-utils                                     # PDF pages to pixels
    xvfb xauth x11-utils xdotool metacity imagemagick  # a real window system
    cups printer-driver-cups-pdf                      # a real printer
    at-spi2-core python3-pyatspi dbus                 # a screen reader's view
    orca speech-dispatcher python3-speechd dbus-bin   # the real screen reader
    clang libclang-rt-14-dev                          # sanitizers and fuzzing
    dpkg-dev file qt6-qpa-plugins desktop-file-utils appstream  # the Debian package
    python3-ezdxf python3-shapely librsvg2-bin        # cutting pattern files read back
    weston xwayland qt6-wayland                       # a Wayland session with XWayland
    qt6-l10n-tools                                    # lupdate: the texts ready for translation
    dosfstools fusefat                                # a vfat file system, without O_TMPFILE
)
fuzz_seconds=${TARVEL_FUZZ_SECONDS:-60}

install_missing "${build_packages[@]}" "${test_packages[@]}"
build_program -DBUILD_TESTING=ON -DTARVEL_WERROR=ON
(cd "$build" && ctest --output-on-failure -j"$(nproc)")

echo "== The Debian package, installed, run and removed"
"$project/scripts/package_check.sh" "$build"

echo "== The tests under AddressSanitizer and UndefinedBehaviorSanitizer"
sanitized="$project/build-asan"
CXX=clang++ cmake -S "$project" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTARVEL_SANITIZE=ON -DTARVEL_FUZZ=ON -DTARVEL_UNITY_BUILD=OFF >/dev/null
cmake --build "$sanitized" -j"$(nproc)"
# Reports go to files, printed below, so that one from a program that a
# test script starts (the calculator in the desktop tests) is not lost.
reports="$sanitized/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
status=0
(
    # intercept_tls_get_addr=0: up to LLVM 16 the runtime sometimes takes a
    # dynamic TLS block for an old glibc's and reads a bogus range from it;
    # LeakSanitizer's tracer then dies at exit ("Tracer caught signal 11")
    # in a test that passed. Static TLS, stacks and the heap are still scanned.
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0:log_path=$reports/asan"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan"
    export LSAN_OPTIONS="suppressions=$project/scripts/lsan-suppressions.txt:print_suppressions=0"
    cd "$sanitized" && ctest --output-on-failure -j"$(nproc)"
) || status=1
if [ -n "$(ls -A "$reports")" ]; then
    echo "Sanitizer reports:" >&2
    for report in "$reports"/*; do
        echo "--- $report" >&2
        cat "$report" >&2
    done
    status=1
fi
[ "$status" -eq 0 ] || { echo "The sanitizer build failed." >&2; exit 1; }

echo "== Fuzzing the height entry rules for $fuzz_seconds s"
fuzz="$sanitized/fuzz"
mkdir -p "$fuzz/corpus" "$fuzz/findings"
if ! (
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    cd "$fuzz" && ./height_entry_fuzz -max_total_time="$fuzz_seconds" -print_final_stats=1 \
        -artifact_prefix="$fuzz/findings/" corpus "$project/fuzz/seeds"
) >"$fuzz/last-run.log" 2>&1; then
    tail -n 60 "$fuzz/last-run.log" >&2
    echo "The fuzzer found an input that breaks the height entry rules: see $fuzz/findings/" >&2
    exit 1
fi
grep -E "^(Done|stat::)" "$fuzz/last-run.log" || true
echo "All tests passed, with and without sanitizers; the fuzzer found nothing."
