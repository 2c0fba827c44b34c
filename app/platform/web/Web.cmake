# The game as a web page (included by app/CMakeLists.txt in the web build): the app's core with the
# browser's platform file set, linked by emcc into fadestreet.js + .wasm + .data, beside our own
# index.html and page.js, in FS_WEB_PAGE_DIR.
set(FS_WEB_PAGE_DIR ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the web page is written")
set(web ${CMAKE_CURRENT_SOURCE_DIR}/platform/web)

fs_library(fs_app
  SOURCES ${FS_APP_CORE}
          platform/web/WebPlatform.cpp platform/web/WebCanvas.cpp platform/web/WebEventPump.cpp
          platform/web/WebKeyMap.cpp platform/web/WebAudioDevice.cpp platform/web/WebServices.cpp
          platform/web/WebHttpTransport.cpp platform/web/WebLibc.cpp platform/web/WebProbe.cpp
          platform/web/WebTextEntry.cpp
  DEPS ${FS_APP_DEPS}
  PRIVATE_DEPS PkgConfig::IMGUI PkgConfig::STB)

# The files the game reads at run time from the system's folders (the fonts the interface names),
# packed at the same paths: every "/usr/share/fonts/..." that the app's sources name.
file(GLOB_RECURSE app_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/app/*.cpp
     ${PROJECT_SOURCE_DIR}/engine/*.h ${PROJECT_SOURCE_DIR}/engine/*.cpp ${PROJECT_SOURCE_DIR}/scenes/*.h
     ${PROJECT_SOURCE_DIR}/scenes/*.cpp)
set(runtime_files "")
foreach(source ${app_sources})
  file(STRINGS ${source} lines REGEX "\"/usr/share/fonts/[^\"]+\"")
  foreach(line ${lines})
    string(REGEX MATCHALL "\"/usr/share/fonts/[^\"]+\"" paths "${line}")
    foreach(path ${paths})
      string(REPLACE "\"" "" path ${path})
      if(EXISTS ${path})
        list(APPEND runtime_files ${path})
      else()
        message(WARNING "The sources name ${path}, which this machine lacks: the page goes without it")
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES runtime_files)
set(preload "")
# SHELL: keeps each option whole: CMake folds repeated link options, which would leave one
# --preload-file before a list of bare paths.
foreach(path ${runtime_files})
  list(APPEND preload "SHELL:--preload-file ${path}@${path}")
endforeach()

add_executable(fadestreet main.cpp)
target_link_libraries(fadestreet PRIVATE fs_app)
# Recast/Detour are linked by name, as on the desktop.
target_link_directories(fadestreet PRIVATE ${FS_WEB_DEPS}/lib)
set_target_properties(fadestreet PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${FS_WEB_PAGE_DIR})
target_link_options(fadestreet PRIVATE
  -sENVIRONMENT=web -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728 -sFORCE_FILESYSTEM=1 -lidbfs.js -sDISABLE_EXCEPTION_CATCHING=0 -sEXPORTED_RUNTIME_METHODS=ccall
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_fs_web_audio_mix,_fs_web_fetch_done,_fs_web_probe,_fs_web_text
  --pre-js ${web}/page/page.js ${preload})
set_property(TARGET fadestreet APPEND PROPERTY LINK_DEPENDS ${web}/page/page.js ${runtime_files})

foreach(page index.html manifest.webmanifest)
  configure_file(${web}/page/${page} ${FS_WEB_PAGE_DIR}/${page} COPYONLY)
endforeach()

# What cmake/web-compat stands in for, checked under Node (scripts/run-tests.sh runs it).
add_executable(web_compat_test ${PROJECT_SOURCE_DIR}/tests/web/CompatTest.cpp)
set_target_properties(web_compat_test PROPERTIES SUFFIX ".js")
target_link_options(web_compat_test PRIVATE -sENVIRONMENT=node -sSINGLE_FILE=1)
