# Building COM servers with widl and MinGW.

find_program(WIDL NAMES widl-stable widl REQUIRED)
# It has no 32-bit twin here and needs none: an import records only GUIDs.
find_path(STDOLE_DIR stdole2.tlb PATHS /usr/lib/x86_64-linux-gnu/wine/x86_64-windows REQUIRED)

set(INCLUDE_DIR ${PROJECT_BINARY_DIR}/include) # The headers that clients compile against.
set(GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
set(STANDIN_DIR ${PROJECT_BINARY_DIR}/standins)
file(MAKE_DIRECTORY ${INCLUDE_DIR} ${GENERATED_DIR} ${STANDIN_DIR})

math(EXPR POINTER_BITS "8 * ${CMAKE_SIZEOF_VOID_P}")
set(WIDL_COMMAND ${WIDL} --win${POINTER_BITS} -I${PROJECT_SOURCE_DIR} -I${PROJECT_SOURCE_DIR}/platform/idl
                 -L${STANDIN_DIR} -L${STDOLE_DIR})
file(GLOB IDL_FILES ${PROJECT_SOURCE_DIR}/platform/idl/*.idl ${PROJECT_SOURCE_DIR}/interfaces/idl/*.idl)

# A library of the headers and the GUID definitions of some IDL files.
function(add_idl_library target directory)
  add_library(${target} STATIC)
  target_include_directories(${target} SYSTEM PUBLIC ${directory})
  foreach(idl IN LISTS ARGN)
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(GET idl STEM name)
    add_custom_command(
      OUTPUT ${directory}/${name}.h ${directory}/${name}_i.c
      COMMAND ${WIDL_COMMAND} -h -o ${directory}/${name}.h ${idl}
      COMMAND ${WIDL_COMMAND} -u -o ${directory}/${name}_i.c ${idl}
      DEPENDS ${idl} ${IDL_FILES})
    target_sources(${target} PRIVATE ${directory}/${name}.h ${directory}/${name}_i.c)
  endforeach()
endfunction()

# A self-registering DLL with the five exports of a COM server.
function(add_com_server target)
  add_library(${target} MODULE ${ARGN} ${PROJECT_SOURCE_DIR}/platform/dll_exports.def)
  set_target_properties(${target} PROPERTIES PREFIX "")
  target_link_libraries(${target} PRIVATE platform dll_support)
  target_link_options(${target} PRIVATE -Wl,--enable-stdcall-fixup $<$<CONFIG:Release>:-s>)
endfunction()

# Compiles an IDL file into the TYPELIB resource of a target. Further arguments are the targets that it imports.
function(add_type_library target idl)
  set(base ${GENERATED_DIR}/${target})
  add_custom_command(
    OUTPUT ${base}.tlb
    COMMAND ${WIDL_COMMAND} -t -o ${base}.tlb ${idl}
    DEPENDS ${idl} ${ARGN})
  file(CONFIGURE OUTPUT ${base}.rc CONTENT "1 TYPELIB \"${base}.tlb\"\n")
  set_source_files_properties(${base}.rc PROPERTIES OBJECT_DEPENDS ${base}.tlb)
  target_sources(${target} PRIVATE ${base}.rc)
endfunction()
