#!/usr/bin/env bash
# Writes a 16-colour icon from a text picture: one line per row, all of the
# same width (at most 32), one character per pixel:
#   . transparent   # black   d dark grey   l light grey   b blue   w white
# The palette is the sixteen standard colours, so the icon shows alike on
# any display.
# Usage: make-icon4.sh picture.txt out.ico
set -euo pipefail
. "$(dirname "$0")/icon-picture.sh"
read_picture "$1"

# Palette indexes of the characters; transparent pixels are black under a
# set mask bit.
declare -A index=(['.']=0 ['#']=0 [d]=8 [l]=7 [b]=12 [w]=15)
# Each entry blue, green, red, 0.
palette='\x00\x00\x00\x00\x00\x00\x80\x00\x00\x80\x00\x00\x00\x80\x80\x00'
palette+='\x80\x00\x00\x00\x80\x00\x80\x00\x80\x80\x00\x00\xc0\xc0\xc0\x00'
palette+='\x80\x80\x80\x00\x00\x00\xff\x00\x00\xff\x00\x00\x00\xff\xff\x00'
palette+='\xff\x00\x00\x00\xff\x00\xff\x00\xff\xff\x00\x00\xff\xff\xff\x00'

# Rows bottom-up, two pixels a byte, each row padded to 32 bits; the AND
# mask is 1 where the screen shows through, one 32-bit word a row.
row_bytes=$(((4 * w + 31) / 32 * 4))
xor='' mask=''
for ((y = h - 1; y >= 0; y--)); do
    row=${rows[y]}
    bits=0 nibbles=()
    for ((x = 0; x < w; x++)); do
        c=${row:x:1}
        if [ -z "${index[$c]+set}" ]; then
            echo "$1: row $((y + 1)) has an unknown colour '$c'" >&2
            exit 1
        fi
        nibbles+=("${index[$c]}")
        [ "$c" = '.' ] && bits=$((bits | 1 << (31 - x)))
    done
    for ((x = 0; x < 2 * row_bytes; x += 2)); do
        xor+=$(byte $((${nibbles[x]:-0} << 4 | ${nibbles[x + 1]:-0})))
    done
    mask+=$(mask_word $bits)
done

write_icon 4 $row_bytes "$palette" "$xor" "$mask" "$2"
