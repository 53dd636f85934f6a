# Full paths: the list is used from the top directory and from the module.
set(VANTRY_CORE_SOURCES)
