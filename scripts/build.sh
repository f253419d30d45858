#!/usr/bin/env bash
# Configures and builds everything into build/ (player, tests, tools, benchmarks); VYN_WERROR=ON makes
# every compiler warning an error, as CI builds.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DVYN_WERROR="${VYN_WERROR:-OFF}"
cmake --build build --parallel "$(nproc)"
