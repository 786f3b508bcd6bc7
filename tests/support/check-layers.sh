#!/usr/bin/env bash
# Each layer of src/ includes only itself and the layers below it:
#   platform <- world <- render_and_shell <- render <- shell
# Prints every include that points upwards and fails when there is one.
set -euo pipefail
src="${1:-$(dirname "$0")/../../src}"
layers=(platform world render_and_shell render shell)
status=0
for index in "${!layers[@]}"; do
    layer="${layers[$index]}"
    allowed="${layers[*]:0:$((index + 1))}"
    pattern="^#include \"($(tr ' ' '|' <<<"$allowed"))/"
    while IFS= read -r line; do
        include="${line#*:*:}"
        if [[ "$include" == '#include "'*/* && ! "$include" =~ $pattern ]]; then
            echo "layer $layer reaches up: $line"
            status=1
        fi
    done < <(grep -rn '^#include "' "$src/$layer" || true)
done
exit "$status"
