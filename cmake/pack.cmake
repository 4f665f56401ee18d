# Packs content/ into cdn/ (what the stand-in serves) and generated/ (built-in resources), whenever it changes.
glob_sources(PACK_SOURCES tools/pack)
add_executable(vellomar-pack ${PACK_SOURCES})
target_link_libraries(vellomar-pack PRIVATE shared)
target_precompile_headers(vellomar-pack REUSE_FROM shared)

file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS content/*)
# The list is a dependency too, so that a removed file is noticed.
file(CONFIGURE OUTPUT content.list CONTENT "${CONTENT_FILES}" @ONLY)
add_custom_command(
    OUTPUT content.stamp
    COMMAND vellomar-pack ${CMAKE_SOURCE_DIR}/content ${CMAKE_BINARY_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch content.stamp
    DEPENDS vellomar-pack ${CONTENT_FILES} ${CMAKE_BINARY_DIR}/content.list
    COMMENT "Packing the content")
add_custom_target(packed-content ALL DEPENDS content.stamp)
add_dependencies(vellomar packed-content)
