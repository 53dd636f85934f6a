# Full paths: the list is used from the top directory and from the module.
set(VANTRY_CORE_SOURCES
    ${CMAKE_SOURCE_DIR}/vantry/display/graph_model.cpp
    ${CMAKE_SOURCE_DIR}/vantry/display/graph_hover_geometry.cpp
    ${CMAKE_SOURCE_DIR}/vantry/display/sample_series.cpp
    ${CMAKE_SOURCE_DIR}/vantry/display/payloads.cpp
    ${CMAKE_SOURCE_DIR}/vantry/display/display_settings.cpp
    ${CMAKE_SOURCE_DIR}/vantry/options/history_rows.cpp
    ${CMAKE_SOURCE_DIR}/vantry/pane/pane_layout.cpp
    ${CMAKE_SOURCE_DIR}/vantry/pane/strip_buttons.cpp
    ${CMAKE_SOURCE_DIR}/vantry/pane/settings_values.cpp
    ${CMAKE_SOURCE_DIR}/vantry/pane/pane_options.cpp
    ${CMAKE_SOURCE_DIR}/vantry/pane/pane_colors.cpp
    ${CMAKE_SOURCE_DIR}/vantry/options/options_values.cpp)
