#!/usr/bin/env bash
# The art that the Python scripts in tools/ draw (the king, the skeleton, the hard king and the
# shopkeeper) is committed with the other art sources, and the scripts also write their pictures'
# origins into the manifest. This runs every script on a scratch copy of the tools and the
# manifest and fails when anything it writes differs from what is committed: a drawing changed
# in a script and not written out, or art edited by hand that its script would undo.
#   tests/art_scripts.sh SOURCE_DIR
set -euo pipefail
source_dir=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools" "$work/assets/art"
cp "$source_dir"/tools/*.py "$work/tools/"
cp "$source_dir/assets/manifest.txt" "$work/assets/manifest.txt"

for script in "$work"/tools/*.py; do
    python3 "$script"
done
written=$(cd "$work" && find assets -type f | sort)
echo "the scripts write:" $written
status=0
for file in $written; do
    if ! diff -u "$source_dir/$file" "$work/$file" > "$work/diff"; then
        echo "FAIL: $file is not what tools/ draws; run the script that writes it and commit the result:"
        head -40 "$work/diff"
        status=1
    fi
done
exit "$status"
