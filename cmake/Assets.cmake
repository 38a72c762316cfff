# Packs the editable content into ${CMAKE_BINARY_DIR}/assets, the asset root tests use by default.
# Only the folders the engine reads as-is are copied here; tables are packed by tools/packtables.
set(MK_ASSET_DIR "${CMAKE_BINARY_DIR}/assets")
set(MK_CONTENT_COPY_DIRS scenes skills skeletons)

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
