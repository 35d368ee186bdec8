#!/usr/bin/env bash
# Installs what the project needs (once), configures and builds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${TESSALY_JOBS:-$(nproc)}"
