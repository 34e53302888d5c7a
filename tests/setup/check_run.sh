#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zevrix Fortran binding developers
# SPDX-License-Identifier: MIT
# Usage: check_run.sh <source tree> <scratch directory>
# The set-up of ./run, on a copy of it with a package list of its own and
# stand-ins for dpkg-query, id, apt-get and cmake: what it installs as root
# for each workflow, what it says it skips as another user, and the closing
# line with the apt-get command when a workflow lacks a package it needs.
# Then the repository's own list: every line names workflows of the presets
# (or ci) and says what the package is for.
set -euo pipefail
source_tree=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/bin"
cp "$source_tree/run" "$scratch/"
cat > "$scratch/debian-packages.txt" <<'LIST'
# a comment, then a blank line

*                 tool-a      the first tool
demo,test         tool-b      the second tool
demo,test?        picture-c   pictures
test?,flang       flang-d     a compiler with several words
flang             flang-e     the flang workflow only
ci                ci-f        CI's own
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
cat > "$scratch/bin/cmake" <<FAKE
#!/usr/bin/env bash
echo "cmake \$*" >> "$log"
[[ " \$FAKE_FAILING " != *" \${*: -1} "* ]] || { echo "\${*: -1} failed" >&2; exit 3; }
FAKE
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
test_run="cmake --workflow --preset test"
demo_run="cmake --workflow --preset demo"
install="apt-get install -y --no-install-recommends"
everything="tool-a tool-b picture-c flang-d flang-e ci-f"

run_case "root, all installed" 0 "$everything" 0 test
expect_calls "root, all installed" "$test_run"

# The demo's packages and no compiler of another workflow; needed ones at
# once, optional ones one by one.
run_case "root, the demo on a fresh machine" 0 "" 0 demo
expect_calls "root, the demo on a fresh machine" "apt-get update
$install tool-a tool-b picture-c
$demo_run"

run_case "root, the tests on a fresh machine" 0 "" 0 test
expect_calls "root, the tests on a fresh machine" "apt-get update
$install tool-a tool-b
$install picture-c
$install flang-d
$test_run"

FAKE_UNAVAILABLE=picture-c run_case "root, an optional one unavailable" 0 "tool-a tool-b" 0 test
expect_calls "root, an optional one unavailable" "apt-get update
$install picture-c
$install flang-d
$test_run"
[[ $errors == *"could not install picture-c; going on without it: pictures"* ]] ||
    fail "root, an optional one unavailable: not named: $errors"

# Optional for one workflow, needed by the other: needed.
run_case "root, two workflows" 0 "tool-a tool-b" 0 demo flang
expect_calls "root, two workflows" "apt-get update
$install picture-c flang-d flang-e
$demo_run
cmake --workflow --preset flang"

# An ordinary user: the workflow runs, and its last line is the command
# that mends it.
run_case "user, the demo without pictures" 1000 "tool-a tool-b flang-d" 1 demo
expect_calls "user, the demo without pictures" "$demo_run"
[ "${errors##*$'\n'}" = "run: missing picture-c; as root run: apt-get install --no-install-recommends picture-c, then ./run demo" ] ||
    fail "user, the demo without pictures: does not end with the command: $errors"

FAKE_FAILING=demo run_case "user, a failing demo" 1000 "tool-a" 1 demo
[ "${errors##*$'\n'}" = "run: missing tool-b picture-c; as root run: apt-get install --no-install-recommends tool-b picture-c, then ./run demo" ] ||
    fail "user, a failing demo: does not end with the command: $errors"

run_case "user, optional ones missing" 1000 "tool-a tool-b" 0 test
expect_calls "user, optional ones missing" "$test_run"
[[ $errors == *"skipped without picture-c"*": pictures"* &&
   $errors == *"skipped without flang-d"*": a compiler with several words"* &&
   $errors != *"apt-get"* ]] ||
    fail "user, optional ones missing: the skipped packages are not named: $errors"

FAKE_FAILING=test run_case "a failing workflow keeps its status" 0 "$everything" 3 test demo
expect_calls "a failing workflow keeps its status" "$test_run"

run_case "user, CI's own missing" 1000 "tool-a tool-b picture-c flang-d flang-e" 1 packages ci
[[ $errors == *"apt-get install --no-install-recommends ci-f, then ./run packages ci" ]] ||
    fail "user, CI's own missing: no apt-get line for it: $errors"

run_case "root, every package" 0 "tool-a" 0 packages
expect_calls "root, every package" "apt-get update
$install tool-b picture-c flang-d flang-e ci-f"

# The repository's list.
workflows=$(awk '/"workflowPresets"/ { on = 1 } on && /^      "name": / { gsub(/[",]/, "", $2); print $2 }' \
            "$source_tree/CMakePresets.json" | tr '\n' ' ')
while read -r marks package purpose; do
    [[ -z $marks || $marks == \#* ]] && continue
    IFS=, read -ra named <<< "$marks"
    for workflow in "${named[@]}"; do
        workflow=${workflow%\?}
        [[ $workflow == "*" || $workflow == ci || " $workflows " == *" $workflow "* ]] ||
            fail "debian-packages.txt: $package names $workflow, which is no workflow ($workflows)"
    done
    [ -n "$purpose" ] || fail "debian-packages.txt: $package does not say what it is for"
done < "$source_tree/debian-packages.txt"

[ "$failures" = 0 ] || exit 1
echo "./run sets up each workflow as it should; debian-packages.txt is well formed"
