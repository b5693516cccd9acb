#!/usr/bin/env bash
# Inside a Wine session: the benchmark runs of tools/bench.sh, from the program folder.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
rounds=${1:-3}
frames=${2:-300}
cd "$build/bin"
out=$(mktemp)
for round in $(seq "$rounds"); do
    game=$(wine64 TessaryBench.exe game "$frames" | tr -d '\r' | grep '^game ')
    echo "$game" | tee -a "$out"
    vsync=$(echo "$game" | sed -n 's/.*vsync=\([0-9]*\).*/\1/p')
    wine64 TessaryBench.exe bare "$frames" "${vsync:-0}" | tr -d '\r' | grep '^bare ' | tee -a "$out"
done
# Medians of each figure per kind, then game / bare.
awk '
function median(list, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}
{
    kind = $1
    for (f = 2; f <= 5; f++) { split($f, kv, "="); n = ++count[kind, kv[1]]; value[kind, kv[1], n] = kv[2] }
}
END {
    split("first_frame_ms frame_ms cpu_cores cpu_ms_per_frame", names, " ")
    for (k = 1; k <= 4; k++) {
        name = names[k]
        ng = count["game", name]; nb = count["bare", name]
        for (i = 1; i <= ng; i++) g[i] = value["game", name, i]
        for (i = 1; i <= nb; i++) b[i] = value["bare", name, i]
        mg = median(g, ng); mb = median(b, nb)
        printf "%-16s game %10.3f  bare %10.3f  ratio %8.2f\n", name, mg, mb, (mb > 0 ? mg / mb : 0)
    }
}' "$out"
rm -f "$out"
