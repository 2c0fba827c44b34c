# Plays one e2e script (see fs_e2e_script in CMakeLists.txt) in a fresh folder DIR, which is also
# the working directory, so that the script's screenshot files land there. The files of the
# folder DATA (when given) seed the data folder. THEN (when given) is played next on the same
# data folder. SERVER (when given) is connectivity_server, which the game then runs behind.
#   cmake -DEXE=... -DSCENE=... -DSCRIPT=... -DDIR=... -DWINDOW=ON|OFF -DEXIT_CODE=N [-DDATA=...]
#         [-DTHEN=...] [-DSERVER=... -DFAIL_FIRST=N] [-DTOGGLER=...] -P RunScript.cmake
file(REMOVE_RECURSE ${DIR})
file(MAKE_DIRECTORY ${DIR}/data)
if(DATA)
  file(COPY ${DATA}/ DESTINATION ${DIR}/data)
endif()

function(play script)
  set(args --scene ${SCENE} --script ${script} --data-dir ${DIR}/data)
  if(WINDOW)
    set(command xvfb-run -a -s "-screen 0 1280x720x24" ${EXE} ${args} --screenshot ${DIR}/last.png)
  else()
    set(command ${EXE} --headless ${args})
  endif()
  if(SERVER)
    set(command ${SERVER} --data ${DIR}/data --fail-first ${FAIL_FIRST} --limit 300 -- ${command})
  endif()
  if(TOGGLER)
    # Bounded: the endpoint server kills a run that takes longer than this.
    set(command ${TOGGLER} ${DIR}/data 240 -- ${command})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${DIR} RESULT_VARIABLE code)
  if(NOT code STREQUAL EXIT_CODE)
    message(FATAL_ERROR "${script}: exit code ${code}, expected ${EXIT_CODE}")
  endif()
endfunction()

play(${SCRIPT})
if(THEN)
  play(${THEN})
endif()
if(WINDOW AND EXIT_CODE EQUAL 0 AND NOT EXISTS ${DIR}/last.png)
  message(FATAL_ERROR "${SCRIPT}: no screenshot of the last frame")
endif()
