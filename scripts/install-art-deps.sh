#!/usr/bin/env bash
# Installs what the generators of the committed art, frame lists and tables need:
# Debian's interpreter with PIL. Only `make art` needs it; the build reads their output.
set -euo pipefail

exec bash "$(dirname "$0")/install-packages.sh" python3 python3-pil
