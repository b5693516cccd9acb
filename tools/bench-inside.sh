#!/usr/bin/env bash
# Inside a Wine session: the benchmark runs of tools/bench.sh, from the program folder.
# Each game run (front end; a new game on the sample map; the same game with the camera
# over the map's forested western hill, "hill") is followed by a bare run
# drawn into the same window size and back buffer under the same frame cap; every pair
# runs capped (the game's configured cap) and uncapped.
set -euo pipefail
build=${TESSARY_BUILD_DIR:-build}
rounds=${1:-3}
frames=${2:-300}
cd "$build/bin"
out=$(mktemp)
startups=$(mktemp)
field() { echo "$1" | sed -n "s/.*$2=\([0-9.x]*\).*/\1/p"; }
for round in $(seq "$rounds"); do
    for kind in game ingame hill; do
        for cap in capped uncapped; do
            # hill: in game with the camera over the sample map's forested western hill.
            if [ "$kind" = hill ]; then
                run=$(wine64 TessaryBench.exe ingame "$frames" "$cap" at -465 -140 | tr -d '\r' | sed 's/^ingame/hill/')
                line=$(echo "$run" | grep "^hill ")
            else
                run=$(wine64 TessaryBench.exe "$kind" "$frames" "$cap" | tr -d '\r')
                line=$(echo "$run" | grep "^$kind ")
                # The game's start-up split by step, once per run of the front end.
                if [ "$kind" = game ]; then echo "$cap $(echo "$run" | grep '^startup ' || true)" | tee -a "$startups"; fi
            fi
            echo "$cap $line" | tee -a "$out"
            # The GPU per pass and the overdraw factor: every run's frame line, the passes once.
            echo "$run" | { grep "^$kind-gpu " || true; } | sed "s/^/$cap /"
            if [ "$round" = 1 ]; then echo "$run" | { grep "^$kind-pass " || true; } | sed "s/^/$cap /"; fi
            window=$(field "$line" window); back=$(field "$line" backbuffer)
            bare=$(wine64 TessaryBench.exe bare "$frames" "$(field "$line" vsync)" "${window%x*}" "${window#*x}" \
                   "${back%x*}" "${back#*x}" "$(field "$line" cap_ms)" "$(field "$line" buffers)" \
                   "$(echo "$line" | sed -n 's/.*style=\([0-9a-f]*\).*/\1/p')" | tr -d '\r')
            # The bare start-up's split (to its device, the device with the first factory) once per front-end pair.
            if [ "$kind" = game ]; then echo "$cap $(echo "$bare" | grep '^bare-startup ' || true)"; fi
            bare=$(echo "$bare" | grep '^bare ')
            echo "$cap ${bare/bare/bare-$kind}" | tee -a "$out"
        done
    done
done
# Medians of each figure per cap and kind, then game / bare of the same sizes and cap.
awk '
function median(list, n,   i, j, t) {
    for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (list[j] < list[i]) { t = list[i]; list[i] = list[j]; list[j] = t }
    return n % 2 ? list[(n + 1) / 2] : (list[n / 2] + list[n / 2 + 1]) / 2
}
{
    key = $1 " " $2
    for (f = 3; f <= 6; f++) { split($f, kv, "="); n = ++count[key, kv[1]]; value[key, kv[1], n] = kv[2] }
}
END {
    split("first_frame_ms frame_ms cpu_cores cpu_ms_per_frame", names, " ")
    split("capped uncapped", caps, " ")
    split("game ingame hill", kinds, " ")
    for (c = 1; c <= 2; c++) for (k = 1; k <= 3; k++) {
        kg = caps[c] " " kinds[k]; kb = caps[c] " bare-" kinds[k]
        printf "%s %s (against bare-%s):\n", caps[c], kinds[k], kinds[k]
        for (m = 1; m <= 4; m++) {
            name = names[m]
            ng = count[kg, name]; nb = count[kb, name]
            for (i = 1; i <= ng; i++) g[i] = value[kg, name, i]
            for (i = 1; i <= nb; i++) b[i] = value[kb, name, i]
            mg = median(g, ng); mb = median(b, nb)
            printf "  %-16s game %10.3f  bare %10.3f  ratio %8.2f\n", name, mg, mb, (mb > 0 ? mg / mb : 0)
        }
    }
}' "$out"
# Medians of each start-up step over the front-end runs.
awk '{ for (f = 3; f <= NF; f++) { split($f, kv, "="); n = ++count[kv[1]]; value[kv[1], n] = kv[2]; if (n == 1) order[++names] = kv[1] } }
END {
    printf "start-up steps, medians over %d runs (ms):\n", count["total"]
    for (i = 1; i <= names; i++) {
        name = order[i]; n = count[name]
        for (a = 1; a <= n; a++) for (b = a + 1; b <= n; b++) if (value[name, b] < value[name, a]) { t = value[name, a]; value[name, a] = value[name, b]; value[name, b] = t }
        printf "  %-28s %10.1f\n", name, n % 2 ? value[name, (n + 1) / 2] : (value[name, n / 2] + value[name, n / 2 + 1]) / 2
    }
}' "$startups"
rm -f "$out" "$startups"
