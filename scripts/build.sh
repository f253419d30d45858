#!/usr/bin/env bash
# Configures and builds everything into build/ (player, tests, tools, benchmarks); VYN_WERROR=ON makes
# every compiler warning an error, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache, when a developer has it, lets several work trees share one compiler cache; CI builds without.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVYN_WERROR="${VYN_WERROR:-OFF}" "${launcher[@]}"
cmake --build build --parallel "$(nproc)"
