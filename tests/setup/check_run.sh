#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: check_run.sh <source tree> <scratch directory>
# The set-up of ./run, on a copy of it with a package list of its own and
# stand-ins for dpkg-query, id, apt-get and cmake: what it installs as root,
# the apt-get line it prints and where it stops as another user, what it
# skips.  Then the repository's own list: every line in a known group, with
# what the package is for.
set -euo pipefail
source_tree=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"
cp "$source_tree/run" "$scratch/"
cat > "$scratch/debian-packages.txt" <<'LIST'
# a comment, then a blank line

required  tool-a      the first tool
required  tool-b      the second tool
pictures  picture-c   pictures
extras    extra-d     an extra with several words
ci        ci-e        CI's own
LIST
log=$scratch/log
cat > "$scratch/bin/dpkg-query" <<'FAKE'
#!/usr/bin/env bash
package=${*: -1}
[[ " $FAKE_INSTALLED " == *" $package "* ]] || exit 1
printf 'install ok installed'
FAKE
printf '#!/bin/sh\necho "$FAKE_UID"\n' > "$scratch/bin/id"
cat > "$scratch/bin/apt-get" <<FAKE
#!/usr/bin/env bash
echo "apt-get \$*" >> "$log"
[[ " \$FAKE_UNAVAILABLE " != *" \${*: -1} "* ]]
FAKE
printf '#!/bin/sh\necho "cmake $*" >> "%s"\n' "$log" > "$scratch/bin/cmake"
chmod +x "$scratch/bin/"*

failures=0
fail() { echo "FAILED: $*"; failures=$((failures + 1)); }

# run_case NAME UID INSTALLED EXPECTED_STATUS ARGUMENTS...: runs ./run; its
# standard error is in $errors, what it called in $calls.
run_case() {
    local name=$1 uid=$2 installed=$3 expected=$4 status=0
    shift 4
    : > "$log"
    errors=$(PATH="$scratch/bin:$PATH" FAKE_UID=$uid FAKE_INSTALLED=$installed \
             "$scratch/run" "$@" 2>&1 >/dev/null) || status=$?
    calls=$(cat "$log")
    [ "$status" = "$expected" ] || fail "$name: exit status $status, not $expected ($errors)"
}
expect_calls() {
    [ "$calls" = "$2" ] || fail "$1: called
$calls
not
$2"
}
workflow="cmake --workflow --preset test"
install="apt-get install -y --no-install-recommends"

run_case "root, all installed" 0 "tool-a tool-b picture-c extra-d" 0 test
expect_calls "root, all installed" "$workflow"

run_case "root, some missing" 0 "tool-a extra-d" 0 test
expect_calls "root, some missing" "apt-get update
$install tool-b
$install picture-c
$workflow"

FAKE_UNAVAILABLE=picture-c run_case "root, an optional one unavailable" 0 "tool-a" 0 test
expect_calls "root, an optional one unavailable" "apt-get update
$install tool-b
$install picture-c
$install extra-d
$workflow"
[[ $errors == *"could not install picture-c; going on without it: pictures"* ]] ||
    fail "root, an optional one unavailable: not named: $errors"

run_case "user, a required one missing" 1000 "tool-a extra-d" 1 test
expect_calls "user, a required one missing" ""
[[ $errors == *"apt-get install --no-install-recommends tool-b picture-c"* ]] ||
    fail "user, a required one missing: no apt-get line with both packages: $errors"

run_case "user, optional ones missing" 1000 "tool-a tool-b" 0 test
expect_calls "user, optional ones missing" "$workflow"
[[ $errors == *"skipped without picture-c"*": pictures"* &&
   $errors == *"skipped without extra-d"*": an extra with several words"* ]] ||
    fail "user, optional ones missing: the skipped packages are not named: $errors"

run_case "user, CI's own missing" 1000 "tool-a tool-b picture-c extra-d" 1 packages ci
[[ $errors == *"apt-get install --no-install-recommends ci-e"* ]] ||
    fail "user, CI's own missing: no apt-get line for it: $errors"

run_case "root, two workflows" 0 "tool-a tool-b picture-c extra-d" 0 demo test
expect_calls "root, two workflows" "cmake --workflow --preset demo
$workflow"

# A group of the list: one of the fixed ones, or the workflows (separated by
# commas) that need the package, each a preset of CMakePresets.json.
known_group() {
    [[ $1 =~ ^(required|pictures|extras|ci)$ ]] && return
    local workflow
    for workflow in ${1//,/ }; do
        grep -q "\"name\": \"$workflow\"" "$source_tree/CMakePresets.json" || return 1
    done
}

# The repository's list.
while read -r group package purpose; do
    [[ -z $group || $group == \#* ]] && continue
    known_group "$group" ||
        fail "debian-packages.txt: $package is in the unknown group $group"
    [ -n "$purpose" ] || fail "debian-packages.txt: $package does not say what it is for"
done < "$source_tree/debian-packages.txt"

[ "$failures" = 0 ] || exit 1
echo "./run installs, stops and skips as it should; debian-packages.txt is well formed"
