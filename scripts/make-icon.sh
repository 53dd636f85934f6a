#!/usr/bin/env bash
# Writes a one-bit icon from a text picture: one line per row, all of the
# same width (at most 32), '#' a pixel of the glyph (black, opaque), anything
# else transparent.
# Usage: make-icon.sh glyph.txt out.ico
set -euo pipefail
. "$(dirname "$0")/icon-picture.sh"
read_picture "$1"

# Colour bits all 0 (black); the AND mask is 1 where the screen shows
# through. Rows bottom-up, each one 32-bit word.
xor='' mask=''
for ((y = h - 1; y >= 0; y--)); do
    row=${rows[y]}
    bits=0
    for ((x = 0; x < w; x++)); do
        [ "${row:x:1}" = '#' ] || bits=$((bits | 1 << (31 - x)))
    done
    xor+='\x00\x00\x00\x00'
    mask+=$(mask_word $bits)
done

write_icon 1 4 '\x00\x00\x00\x00\xff\xff\xff\x00' "$xor" "$mask" "$2" # black, white
