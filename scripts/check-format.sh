#!/usr/bin/env bash
# Holds the C++ lines of app/, host/ and tools/ changed since BASE (default: the commit before HEAD)
# to .clang-format; prints what clang-format would change and fails when it would change anything.
# Untouched lines are left as they are. Tests keep their one-row-a-line data tables, which
# clang-format would break apart. `scripts/check-format.sh origin/main` checks a whole branch.
set -euo pipefail
cd "$(dirname "$0")/.."
base=${1:-HEAD~1}
git rev-parse --verify -q "$base^{commit}" >/dev/null || { echo "check-format: no commit $base, nothing to check"; exit 0; }
diff=$(git diff -U0 --no-color "$base" -- 'app/*.cpp' 'app/*.h' 'host/*.cpp' 'host/*.h' 'tools/*.cpp' 'tools/*.h' | clang-format-diff-14 -p1 || true)
if [ -n "$diff" ]; then
  printf '%s\n' "$diff"
  echo "check-format: the lines above do not follow .clang-format (clang-format-diff-14 -p1 -i fixes them)"
  exit 1
fi
echo "check-format: changed lines follow .clang-format"
