#!/usr/bin/env bash
# Builds both builds and runs every test: the unit tests on the host, then the
# end-to-end suite with the real exe under Wine. Ends with "N passed, N failed".
# VESMO_HOST_BUILD and VESMO_WIN_BUILD name other build folders.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
host_build=${VESMO_HOST_BUILD:-$repo/build}
win_build=${VESMO_WIN_BUILD:-$repo/build-win}
log=$(mktemp -d /tmp/vesmo-test.XXXXXX)
trap 'rm -rf "$log"' EXIT

bash "$repo/scripts/install-deps.sh"

passed=0
failed=0
# A build that fails counts as one failed test, and its tests cannot run.
host_built=0
win_built=0
bash "$repo/scripts/build.sh" host && host_built=1 || failed=$((failed + 1))
bash "$repo/scripts/build.sh" win && win_built=1 || failed=$((failed + 1))

if ((host_built)); then
  status=0
  ctest --test-dir "$host_build" --output-on-failure -j8 2>&1 | tee "$log/ctest.txt" ||
    status=$?
  # "100% tests passed, 0 tests failed out of 42"
  counts=$(sed -n 's/.* \([0-9][0-9]*\) tests* failed out of \([0-9][0-9]*\).*/\1 \2/p' \
    "$log/ctest.txt" | tail -1)
  if [[ -n $counts ]]; then
    read -r ctest_failed ctest_total <<<"$counts"
    passed=$((passed + ctest_total - ctest_failed))
    failed=$((failed + ctest_failed))
  elif ((status != 0)); then
    failed=$((failed + 1))
  fi
fi

if ((win_built)); then
  status=0
  bash "$repo/tests/e2e/run.sh" "$win_build" 2>&1 | tee "$log/e2e.txt" || status=$?
  counts=$(sed -n 's/^e2e: \([0-9][0-9]*\) passed, \([0-9][0-9]*\) failed$/\1 \2/p' \
    "$log/e2e.txt" | tail -1)
  if [[ -n $counts ]]; then
    read -r e2e_passed e2e_failed <<<"$counts"
    passed=$((passed + e2e_passed))
    failed=$((failed + e2e_failed))
  elif ((status != 0)); then
    failed=$((failed + 1))
  fi
fi

echo "$passed passed, $failed failed"
((failed == 0))
