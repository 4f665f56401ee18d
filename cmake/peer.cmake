# libprotobuf, built from tests/proto/peer.proto, checks and times our codec. The game never links it.
if(NOT TARGET test-proto AND NOT TARGET bench-proto)
    return()
endif()

pkg_check_modules(PEER REQUIRED protobuf)
find_program(PROTOC protoc REQUIRED)
set(PEER_DIR ${CMAKE_BINARY_DIR}/peer)
file(MAKE_DIRECTORY ${PEER_DIR})
add_custom_command(
    OUTPUT ${PEER_DIR}/peer.pb.cc ${PEER_DIR}/peer.pb.h
    COMMAND ${PROTOC} --proto_path=${CMAKE_SOURCE_DIR}/tests/proto --cpp_out=${PEER_DIR} peer.proto
    DEPENDS tests/proto/peer.proto
    VERBATIM)

# Linked whole, as the tests find its messages by name. It is outside code, so it is neither checked nor sanitised,
# and it runs without assertions so that the race with it is fair.
add_library(peer OBJECT EXCLUDE_FROM_ALL ${PEER_DIR}/peer.pb.cc)
target_compile_options(peer PRIVATE -w -fno-sanitize=all)
target_compile_definitions(peer PRIVATE NDEBUG)
target_include_directories(peer SYSTEM INTERFACE ${PEER_DIR})
target_link_libraries(peer PUBLIC ${PEER_LIBRARIES})

if(TARGET test-proto)
    target_link_libraries(test-proto PRIVATE peer)
endif()
if(TARGET bench-proto)
    target_link_libraries(bench-proto PRIVATE peer)
    target_compile_definitions(bench-proto PRIVATE NDEBUG)
endif()
