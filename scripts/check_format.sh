#!/usr/bin/env bash
# Fails when a tracked C++ source differs from what clang-format makes of it (.clang-format).
# Run scripts/check_format.sh --fix to reformat them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.h' '*.cpp')
if [ "${1:-}" = "--fix" ]; then
    clang-format-14 -i "${files[@]}"
    exit 0
fi
if ! clang-format-14 --dry-run -Werror "${files[@]}"; then
    echo "format: these files differ from clang-format; run: bash scripts/check_format.sh --fix" >&2
    exit 1
fi
echo "format: ${#files[@]} files match clang-format"
