# Writes OUT, a header whose kTextureStamp names the texture generators' sources by their content:
# textures kept in the data folder under an older stamp are made again.
# SOURCES comes "|"-separated (a ";" list does not pass through a command line).
string(REPLACE "|" ";" SOURCES "${SOURCES}")
set(all "")
foreach(source ${SOURCES})
  file(SHA1 ${source} one)
  string(APPEND all ${one})
endforeach()
string(SHA1 stamp "${all}")
string(SUBSTRING ${stamp} 0 16 stamp)
set(text "#pragma once\n// Made by TextureStamp.cmake from the generators' sources.\nnamespace scenes::art {\ninline constexpr const char* kTextureStamp = \"${stamp}\";\n}\n")
if(EXISTS ${OUT})
  file(READ ${OUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUT} "${text}")
endif()
