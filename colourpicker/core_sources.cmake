# Full paths: the lists are used from the top directory and from the modules.
# Platform-free: colour table, cells and keyboard moves, geometry.
set(PICKER_CORE_SOURCES
    ${CMAKE_SOURCE_DIR}/colourpicker/colour_table.cpp
    ${CMAKE_SOURCE_DIR}/colourpicker/palette_cells.cpp
    ${CMAKE_SOURCE_DIR}/colourpicker/palette_geometry.cpp)
# The windows: picker button and palette; compiled into each library.
set(PICKER_WIN_SOURCES
    ${CMAKE_SOURCE_DIR}/colourpicker/colour_picker.cpp
    ${CMAKE_SOURCE_DIR}/colourpicker/colour_palette_wnd.cpp)
