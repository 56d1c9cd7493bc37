#!/usr/bin/env bash
# Makes the Debian package from a finished build and checks it with lintian and the desktop
# and AppStream validators; then unpacks it into a scratch root and runs the programs from
# there: joltscope-cli and joltscope-gen, and both editions saving a screenshot.
# Usage: check_package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
out="$build/package"
root="$out/root"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" ||
    fail "cpack failed: $(cat "$out/cpack.log")"
shopt -s nullglob
packages=("$out"/joltscope_*_amd64.deb)
((${#packages[@]} == 1)) || fail "expected one joltscope_<version>_amd64.deb in $out"
deb=${packages[0]}
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"

# Every lintian tag is listed; an error fails the check.
lintian --display-level '>=pedantic' --fail-on error "$deb" || fail "lintian found errors"

depends=$(dpkg-deb --field "$deb" Depends)
for needed in libqt6widgets6 libqt6serialport6 libqt6svg6 libfftw3 libxlsxwriter libzip \
    fonts-noto-cjk fonts-dejavu-extra; do
    [[ $depends == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

dpkg -x "$deb" "$root"
usr="$root/usr"
for file in bin/joltscope bin/joltscope-zh bin/joltscope-cli bin/joltscope-gen \
    bin/joltscope-recorder-sim share/applications/joltscope.desktop \
    share/applications/joltscope-zh.desktop share/icons/hicolor/scalable/apps/joltscope.svg \
    share/metainfo/org.joltscope.joltscope.metainfo.xml share/man/man1/joltscope.1.gz \
    share/man/man1/joltscope-zh.1.gz share/man/man1/joltscope-cli.1.gz \
    share/man/man1/joltscope-gen.1.gz share/man/man1/joltscope-recorder-sim.1.gz \
    share/doc/joltscope/copyright share/doc/joltscope/changelog.gz \
    share/doc/joltscope/README.md; do
    [[ -e $usr/$file ]] || fail "the package lacks /usr/$file"
done
desktop-file-validate "$usr"/share/applications/*.desktop || fail "desktop entries are not valid"
appstreamcli validate-tree --no-net --pedantic "$root" || fail "AppStream metainfo is not valid"

help=$("$usr/bin/joltscope-cli" --help) || fail "installed joltscope-cli --help failed"
[[ $help == "Usage: joltscope-cli SUBCOMMAND"* ]] || fail "unexpected joltscope-cli --help: $help"
"$usr/bin/joltscope-gen" recording "$out/trip.BIN" --duration 300 >/dev/null ||
    fail "installed joltscope-gen failed"
"$usr/bin/joltscope-cli" info "$out/trip.BIN" --json | grep -q '"' ||
    fail "installed joltscope-cli info failed"

# Every option and subcommand that a program's --help names is in its manual page too.
for program in joltscope joltscope-cli joltscope-gen joltscope-recorder-sim; do
    usage=$(QT_QPA_PLATFORM=offscreen "$usr/bin/$program" --help 2>/dev/null)
    manual=$(zcat "$usr/share/man/man1/$program.1.gz" | sed 's/\\-/-/g')
    names=$(grep -o -- '--[a-z][a-z-]*' <<<"$usage" | sort -u)
    if [[ $program == joltscope-cli ]]; then
        names=$(sed -n '/^Subcommands:/,/^$/s/^  \([a-z-]*\) .*/\1/p' <<<"$usage")
        [[ -n $names ]] || fail "joltscope-cli --help lists no subcommands"
    fi
    for name in $names; do
        grep -qE -- "(^|[^a-z-])$name([^a-z-]|\$)" <<<"$manual" ||
            fail "the manual page of $program lacks $name"
    done
done

mkdir -p "$build/screenshots"
for program in joltscope joltscope-zh; do
    picture="$build/screenshots/package-$program.png"
    rm -f "$picture"
    # Started away from the build and source trees, so it can only use what it installed.
    (cd "$out" && QT_QPA_PLATFORM=xcb timeout 60 xvfb-run -a -s "-screen 0 1600x900x24" \
        "$usr/bin/$program" --screenshot "$picture" "$out/trip.BIN") ||
        fail "installed $program exited with $?"
    "$(dirname "$0")/../e2e/check_screenshot.py" "$picture" || exit 1
done

echo "PASS: $(basename "$deb") is lint-free of errors, installs and runs from $root"
