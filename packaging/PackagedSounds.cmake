# Stages the sounds a package ships, as the browser build does: a clip of more than a megabyte
# (the music) as Ogg Vorbis, many times smaller, which the game takes before a WAV of the same
# name; the short clips as they are (WAV, decoded at once).
# cmake -DOGGENC=... -DSOURCE=<the build's sounds> -DOUTPUT=<staged sounds> -DSTAMP=file
#       -P PackagedSounds.cmake
foreach(variable OGGENC SOURCE OUTPUT STAMP)
  if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
    message(FATAL_ERROR "PackagedSounds.cmake needs -D${variable}=...")
  endif()
endforeach()
file(GLOB clips "${SOURCE}/*.wav")
if(NOT clips)
  message(FATAL_ERROR "no sound clips in ${SOURCE}")
endif()
file(REMOVE_RECURSE "${OUTPUT}")
file(MAKE_DIRECTORY "${OUTPUT}")
foreach(clip ${clips})
  get_filename_component(name "${clip}" NAME_WE)
  file(SIZE "${clip}" bytes)
  if(bytes GREATER 1000000)
    execute_process(COMMAND "${OGGENC}" -Q -q 3 -o "${OUTPUT}/${name}.ogg" "${clip}"
                    RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "oggenc could not encode ${clip} (${status})")
    endif()
  else()
    file(COPY "${clip}" DESTINATION "${OUTPUT}")
  endif()
endforeach()
file(TOUCH "${STAMP}")
