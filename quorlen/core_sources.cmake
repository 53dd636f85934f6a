# Full paths: the list is used from the top directory and from the module.
set(QUORLEN_CORE_SOURCES)
