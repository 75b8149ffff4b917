# embed_texts(<target> <folder> <header>): lets the target #include <header>, a list of {"path", "text"} for
# the files below the folder. It is written anew whenever one of them changes.
function(embed_texts target folder header)
  set(root ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE paths RELATIVE ${root} CONFIGURE_DEPENDS ${root}/*)
  foreach(path ${paths})
    file(READ ${root}/${path} text)
    string(APPEND entries "{\"${path}\", R\"embedded(${text})embedded\"},\n")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${root}/${path})
  endforeach()
  file(CONFIGURE OUTPUT embedded/${header} CONTENT "@entries@" @ONLY)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/embedded)
endfunction()
