# Little-endian numbers as printf escapes, for the image writers to source.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { printf '%s%s' "$(le16 $(($1 & 65535)))" "$(le16 $(($1 >> 16 & 65535)))"; }
byte() { printf '\\x%02x' $(($1 & 255)); }
