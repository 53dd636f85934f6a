# Full paths: the list is used from the top directory and from the module.
set(PICKER_CORE_SOURCES)
