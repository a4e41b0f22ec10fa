#!/usr/bin/env bash
# Differential fuzzing of find in files' matching against PCRE2 called directly.
#
#   bench/fif/fuzz.sh [ROUNDS [FIRST-SEED [SEEDS]]]
#
# Builds fif_fuzz in the developer tree (build/) and runs it with SEEDS seeds of ROUNDS
# generated expressions each (default: 20000 expressions, seeds 1 to 4). Each expression
# is matched by the engine and by the reference scanner on several generated files; the
# first difference is printed and the script fails. The test suite runs a short fixed
# slice of the same (test_fif_internals); this is the long run, outside CI.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
rounds="${1:-20000}"
first="${2:-1}"
seeds="${3:-4}"

if [ ! -f "$root/build/build.ninja" ]; then
    "$root/dev.sh" build
fi
cmake --build "$root/build" --target fif_fuzz -j "$(nproc)" >/dev/null
for ((seed = first; seed < first + seeds; ++seed)); do
    echo "seed $seed: $("$root/build/tests/search/fif_fuzz" "$rounds" "$seed")"
done
