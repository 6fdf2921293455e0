#!/usr/bin/env bash
# Fails, naming the files, when a source file differs from what clang-format makes of it.
set -uo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format > /dev/null; then
  echo "check-format: clang-format is not installed (scripts/install-deps.sh brings it)" >&2
  exit 1
fi
bad=$(find src tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 clang-format --dry-run 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u)
if [ -n "$bad" ]; then
  echo "check-format: these files are not formatted (run 'make format'):"
  printf '  %s\n' $bad
  exit 1
fi
echo "check-format: every source file is formatted"
