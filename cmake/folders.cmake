# Lets `target` and its users write #include "<folder>/...". The include path holds a link to that one
# folder, never the source root, so including a folder that a target does not use fails to compile.
function(expose_folder target folder scope)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY ${root}/${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${root})
endfunction()

set(standard_headers <algorithm> <array> <chrono> <cmath> <filesystem> <functional> <map> <memory>
                     <optional> <span> <string> <vector>)

# add_folder(<name> [USES <folder>...]): one library of all the sources below the folder.
function(add_folder name)
  cmake_parse_arguments(PARSE_ARGV 1 folder "" "" USES)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${name} INTERFACE)
    expose_folder(${name} ${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${folder_USES})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  expose_folder(${name} ${name} PUBLIC)
  target_link_libraries(${name} PUBLIC ${folder_USES})
  if(TORVANEK_TESTS AND folder_USES)
    target_precompile_headers(${name} REUSE_FROM platform)
  elseif(TORVANEK_TESTS)
    target_precompile_headers(${name} PRIVATE ${standard_headers})
  endif()
endfunction()
