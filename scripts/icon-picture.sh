# A text picture for the icon writers to source: read_picture FILE sets rows
# (top down), w and h, refusing anything but 1 to 255 rows of one width of 1
# to 32 characters; mask_word BITS is one row of an icon's AND mask.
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
