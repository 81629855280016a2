#!/usr/bin/env bash
# Fails when a unit of src/ (a .cpp with its .h, or a lone header) includes
# itself through other units, and names each circle found, e.g.
#   circle: files/open_commands -> files/save_commands -> files/open_commands
# Includes are read as written ("app/main_window.h" from src/, or beside the file);
# system and Qt headers are not units.
set -euo pipefail
cd "${1:-"$(dirname "$0")/../src"}"

find . \( -name '*.cpp' -o -name '*.h' \) -printf '%P\n' | sort | awk '
    # Every file first, so that includes can be told from system headers.
    { files[$0]; list[++count] = $0 }
    function unit(path) { sub(/\.[^.\/]*$/, "", path); return path }
    function visit(u,    n, targets, i, v, k, circle) {
        state[u] = 1
        path[++depth] = u
        n = split(out[u], targets, " ")
        for (i = 1; i <= n; i++) {
            v = targets[i]
            if (state[v] == 1) { # back on the path: a circle
                for (k = depth; path[k] != v; k--) ;
                circle = v
                for (k++; k <= depth; k++) circle = circle " -> " path[k]
                print "circle: " circle " -> " v
                found = 1
            } else if (!state[v]) {
                visit(v)
            }
        }
        depth--
        state[u] = 2
    }
    END {
        for (f = 1; f <= count; f++) {
            file = list[f]
            dir = file
            if (!sub(/\/[^\/]*$/, "/", dir)) dir = ""
            while ((getline line < file) > 0) {
                if (line !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
                sub(/^[^"]*"/, "", line)
                sub(/".*/, "", line)
                if (line in files) target = line
                else if ((dir line) in files) target = dir line
                else continue
                from = unit(file)
                to = unit(target)
                if (from != to && !((from, to) in seen)) {
                    seen[from, to]
                    out[from] = out[from] " " to
                }
            }
            close(file)
        }
        for (f = 1; f <= count; f++) {
            u = unit(list[f])
            if (!state[u]) visit(u)
        }
        if (found) exit 1
        print "no unit includes itself through others"
    }'
