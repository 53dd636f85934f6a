# Sourced: the Wine environment of this build (its own prefix, quiet, no
# Mono/Gecko installers). VQ_WINE_DIR holds the prefix and the run state.
VQ_ROOT=${VQ_ROOT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
VQ_WINE_DIR=${VQ_WINE_DIR:-$VQ_ROOT/build/wine}
export WINEPREFIX=$VQ_WINE_DIR/prefix
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
