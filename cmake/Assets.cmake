# Packs the editable content into ${CMAKE_BINARY_DIR}/assets, the asset root tests use by default.
# Every folder under content/ is copied as it is (scenes, skills, skeletons, effects, sounds,
# prefabs, timelines, clips...), except the tables, which tools/packtables builds. A new folder is
# picked up at the next configure.
set(MK_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
set(MK_CONTENT_PACKED_DIRS tables)
file(GLOB _mk_content_entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content
     ${CMAKE_SOURCE_DIR}/content/*)
set(MK_CONTENT_COPY_DIRS)
foreach(entry ${_mk_content_entries})
  if(IS_DIRECTORY ${CMAKE_SOURCE_DIR}/content/${entry} AND NOT entry IN_LIST MK_CONTENT_PACKED_DIRS)
    list(APPEND MK_CONTENT_COPY_DIRS ${entry})
  endif()
endforeach()
list(SORT MK_CONTENT_COPY_DIRS)

set(_mk_asset_outputs)
foreach(dir ${MK_CONTENT_COPY_DIRS})
  file(GLOB_RECURSE _files CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/content/${dir}
       ${CMAKE_SOURCE_DIR}/content/${dir}/*)
  foreach(f ${_files})
    set(_src ${CMAKE_SOURCE_DIR}/content/${dir}/${f})
    set(_dst ${MK_ASSET_DIR}/${dir}/${f})
    add_custom_command(OUTPUT ${_dst}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_src} ${_dst}
      DEPENDS ${_src}
      COMMENT "asset ${dir}/${f}" VERBATIM)
    list(APPEND _mk_asset_outputs ${_dst})
  endforeach()
endforeach()
add_custom_command(OUTPUT ${MK_ASSET_DIR}/.stamp
  COMMAND ${CMAKE_COMMAND} -E make_directory ${MK_ASSET_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${MK_ASSET_DIR}/.stamp
  DEPENDS ${_mk_asset_outputs} VERBATIM)
add_custom_target(mk_assets ALL DEPENDS ${MK_ASSET_DIR}/.stamp)
