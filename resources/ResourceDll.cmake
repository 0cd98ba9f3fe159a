# Resource scripts are kept in UTF-8 and compiled as code page 936 (GBK): each script is
# converted at build time and a generated master script includes the converted copies.

set(TV_RC_GBK ${CMAKE_SOURCE_DIR}/tools/rc_gbk.py)

# tv_generated_icon(dir_var): the program's icon, drawn at configure time into a folder of
# the build tree that resource scripts find as "tessavune.ico".
function(tv_generated_icon dir_var)
  set(dir ${CMAKE_BINARY_DIR}/generated)
  set(script ${CMAKE_SOURCE_DIR}/tools/make_icon.py)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${script})
  if(NOT EXISTS ${dir}/tessavune.ico OR ${script} IS_NEWER_THAN ${dir}/tessavune.ico)
    file(MAKE_DIRECTORY ${dir})
    execute_process(COMMAND python3 ${script} ${dir}/tessavune.ico RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "make_icon.py failed")
    endif()
  endif()
  set(${dir_var} ${dir} PARENT_SCOPE)
endfunction()

# tv_compile_rc(obj_var NAME n SOURCES a.rc... [INCLUDES dir...] [DEPENDS file...]
#               [DEFINES NAME=value...])
# Compiles the scripts, in order, into one COFF object. Files that a script names (icons,
# cursors, headers) are looked up beside the script and in INCLUDES.
function(tv_compile_rc obj_var)
  cmake_parse_arguments(R "" "NAME" "SOURCES;INCLUDES;DEPENDS;DEFINES" ${ARGN})
  tv_generated_icon(icon_dir)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${R_NAME}_rc)
  set(master_text "// Generated: the ${R_NAME} resource scripts, converted to code page 936.\n")
  set(converted "")
  set(incs -I${icon_dir})
  foreach(src ${R_SOURCES})
    get_filename_component(src ${src} ABSOLUTE)
    get_filename_component(src_name ${src} NAME)
    get_filename_component(src_dir ${src} DIRECTORY)
    set(dst ${work}/gbk/${src_name})
    add_custom_command(OUTPUT ${dst}
      COMMAND python3 ${TV_RC_GBK} ${src} ${dst}
      DEPENDS ${src} ${TV_RC_GBK} VERBATIM)
    list(APPEND converted ${dst})
    list(APPEND incs -I${src_dir})
    # LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED for every script unless it says otherwise
    string(APPEND master_text "LANGUAGE 4, 2\n#include \"${dst}\"\n")
  endforeach()
  foreach(dir ${R_INCLUDES})
    list(APPEND incs -I${dir})
  endforeach()
  list(REMOVE_DUPLICATES incs)
  foreach(def ${R_DEFINES})
    list(APPEND incs -D${def})
  endforeach()
  set(master ${work}/${R_NAME}_all.rc)
  file(GENERATE OUTPUT ${master} CONTENT "${master_text}")
  set(obj ${work}/${R_NAME}.res.o)
  add_custom_command(OUTPUT ${obj}
    COMMAND ${CMAKE_RC_COMPILER} -c 936 ${incs} ${master} -O coff -o ${obj}
    DEPENDS ${converted} ${master} ${R_DEPENDS} ${icon_dir}/tessavune.ico
    COMMENT "Compiling resources of ${R_NAME}" VERBATIM)
  set(${obj_var} ${obj} PARENT_SCOPE)
endfunction()

# tv_add_resource_dll(name SOURCES a.rc... [INCLUDES dir...] [DEPENDS file...] [DEFINES ...])
# A resource-only DLL (no code, no entry point) named name.dll in the program folder.
function(tv_add_resource_dll name)
  cmake_parse_arguments(D "" "" "SOURCES;INCLUDES;DEPENDS;DEFINES" ${ARGN})
  tv_compile_rc(obj NAME ${name} SOURCES ${D_SOURCES} INCLUDES ${D_INCLUDES} DEPENDS ${D_DEPENDS}
                DEFINES ${D_DEFINES})
  add_library(${name} SHARED ${obj})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE C PREFIX "" OUTPUT_NAME ${name})
  target_link_options(${name} PRIVATE -nostdlib -Wl,--entry=0 -s)
endfunction()
