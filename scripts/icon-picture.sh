# A text picture for the icon writers to source: read_picture FILE sets rows
# (top down), w and h, refusing anything but 1 to 255 rows of one width of 1
# to 32 characters; mask_word BITS is one row of an icon's AND mask;
# write_icon writes the one-image icon file of the picture.
. "$(dirname "${BASH_SOURCE[0]}")/le-bytes.sh"

read_picture() {
    mapfile -t rows < "$1"
    h=${#rows[@]}
    w=${#rows[0]}
    if [ "$h" -lt 1 ] || [ "$w" -lt 1 ] || [ "$w" -gt 32 ] || [ "$h" -gt 255 ]; then
        echo "$1: need 1 to 255 rows of 1 to 32 characters" >&2
        exit 1
    fi
    local y
    for ((y = 0; y < h; y++)); do
        if [ "${#rows[y]}" -ne "$w" ]; then
            echo "$1: row $((y + 1)) is not $w wide" >&2
            exit 1
        fi
    done
}

mask_word() { printf '%s' "$(byte $(($1 >> 24)))$(byte $(($1 >> 16)))$(byte $(($1 >> 8)))$(byte $1)"; }

# write_icon BITS_A_PIXEL ROW_BYTES PALETTE XOR MASK OUT: the palette holds
# all 2^BITS_A_PIXEL entries; the colour rows are ROW_BYTES each, the mask
# rows one word each, all bottom-up, as printf escapes.
write_icon() {
    local bpp=$1 row_bytes=$2 colours=$((1 << $1))
    local bits_size=$(((row_bytes + 4) * h))
    local image=$((40 + 4 * colours + bits_size))
    {
        printf '%b' "$(le16 0)$(le16 1)$(le16 1)" # icon directory
        printf '%b' "$(byte "$w")$(byte "$h")$(byte $colours)"'\x00'"$(le16 1)$(le16 "$bpp")$(le32 $image)$(le32 22)"
        printf '%b' "$(le32 40)$(le32 "$w")$(le32 $((2 * h)))$(le16 1)$(le16 "$bpp")" # bitmap header
        printf '%b' "$(le32 0)$(le32 $bits_size)$(le32 0)$(le32 0)$(le32 $colours)$(le32 0)"
        printf '%b' "$3$4$5"
    } > "$6"
}
