# Full paths: the list is used from the top directory and from the module.
set(QUORLEN_CORE_SOURCES
    ${CMAKE_SOURCE_DIR}/quorlen/router_state.cpp
    ${CMAKE_SOURCE_DIR}/quorlen/router_layout.cpp
    ${CMAKE_SOURCE_DIR}/quorlen/meter_scale.cpp
    ${CMAKE_SOURCE_DIR}/quorlen/router_settings.cpp
    ${CMAKE_SOURCE_DIR}/quorlen/tray_icon.cpp)
