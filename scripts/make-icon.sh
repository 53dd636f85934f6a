#!/usr/bin/env bash
# Writes a one-bit 8x8 icon from eight lines of eight characters: '#' is a
# pixel of the glyph (black, opaque), anything else is transparent.
# Usage: make-icon.sh glyph.txt out.ico
set -euo pipefail
mapfile -t rows < "$1"
if [ "${#rows[@]}" -ne 8 ]; then
    echo "$1: need 8 rows" >&2
    exit 1
fi

le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { printf '%s%s' "$(le16 $(($1 & 65535)))" "$(le16 $(($1 >> 16 & 65535)))"; }

# Colour bits all 0 (black); the AND mask is 1 where the screen shows through.
xor='' mask=''
for ((y = 7; y >= 0; y--)); do # bottom-up rows, each padded to 32 bits
    row=${rows[y]}
    if [ "${#row}" -ne 8 ]; then
        echo "$1: row $((y + 1)) is not 8 wide" >&2
        exit 1
    fi
    bits=0
    for ((x = 0; x < 8; x++)); do
        [ "${row:x:1}" = '#' ] || bits=$((bits | 128 >> x))
    done
    xor+='\x00\x00\x00\x00'
    mask+=$(printf '\\x%02x\\x00\\x00\\x00' "$bits")
done

{
    printf '%b' "$(le16 0)$(le16 1)$(le16 1)"                      # icon directory
    printf '%b' '\x08\x08\x02\x00'"$(le16 1)$(le16 1)$(le32 112)$(le32 22)"
    printf '%b' "$(le32 40)$(le32 8)$(le32 16)$(le16 1)$(le16 1)"  # bitmap header
    printf '%b' "$(le32 0)$(le32 64)$(le32 0)$(le32 0)$(le32 2)$(le32 0)"
    printf '%b' '\x00\x00\x00\x00\xff\xff\xff\x00' # black, white
    printf '%b' "$xor$mask"
} > "$2"
