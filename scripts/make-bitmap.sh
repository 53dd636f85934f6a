#!/usr/bin/env bash
# Writes a 24-bit bitmap from a text picture: one line per row, all of the
# same width, one character per pixel:
#   . white   # black   g green   d dark grey   l light grey
# Usage: make-bitmap.sh picture.txt out.bmp
set -euo pipefail
mapfile -t rows < "$1"
h=${#rows[@]}
w=${#rows[0]}
if [ "$h" -lt 1 ] || [ "$w" -lt 1 ]; then
    echo "$1: empty picture" >&2
    exit 1
fi

. "$(dirname "$0")/le-bytes.sh"

declare -A bgr=(['.']='\xff\xff\xff' ['#']='\x00\x00\x00' [g]='\x00\xff\x00'
                [d]='\x80\x80\x80' [l]='\xc0\xc0\xc0')
pad=$(((4 - 3 * w % 4) % 4))
pixels=''
for ((y = h - 1; y >= 0; y--)); do # bottom-up rows, each padded to 32 bits
    row=${rows[y]}
    if [ "${#row}" -ne "$w" ]; then
        echo "$1: row $((y + 1)) is not $w wide" >&2
        exit 1
    fi
    for ((x = 0; x < w; x++)); do
        c=${row:x:1}
        if [ -z "${bgr[$c]+set}" ]; then
            echo "$1: row $((y + 1)) has an unknown colour '$c'" >&2
            exit 1
        fi
        pixels+=${bgr[$c]}
    done
    for ((p = 0; p < pad; p++)); do pixels+='\x00'; done
done

size=$(((3 * w + pad) * h))
{
    printf '%b' "BM$(le32 $((54 + size)))$(le32 0)$(le32 54)" # file header
    printf '%b' "$(le32 40)$(le32 "$w")$(le32 "$h")$(le16 1)$(le16 24)"
    printf '%b' "$(le32 0)$(le32 $size)$(le32 2835)$(le32 2835)$(le32 0)$(le32 0)"
    printf '%b' "$pixels"
} > "$2"
