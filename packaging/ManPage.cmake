# Writes one man page, gzipped: help2man runs PROGRAM --help (in the C locale, so the page does
# not depend on the builder's language) and adds the sections of INCLUDE.
# cmake -DHELP2MAN=... -DPROGRAM=... -DSECTION=... -DSUMMARY=... -DVERSION=... -DINCLUDE=...
#       -DOUTPUT=page.N.gz -P ManPage.cmake
foreach(variable HELP2MAN PROGRAM SECTION SUMMARY VERSION INCLUDE OUTPUT)
  if(NOT DEFINED ${variable} OR "${${variable}}" STREQUAL "")
    message(FATAL_ERROR "ManPage.cmake needs -D${variable}=...")
  endif()
endforeach()
string(REGEX REPLACE "\\.gz$" "" page "${OUTPUT}")
get_filename_component(folder "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${folder}")
set(ENV{LC_ALL} C)
execute_process(
  COMMAND "${HELP2MAN}" --no-info --section=${SECTION} --version-string=${VERSION}
          --name=${SUMMARY} --include=${INCLUDE} --output=${page} ${PROGRAM}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "help2man could not write the man page of ${PROGRAM} (${status})")
endif()
# gzip -n keeps no name or time in the archive, so the same page gives the same bytes.
execute_process(COMMAND gzip -9 -n -f "${page}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "gzip could not compress ${page} (${status})")
endif()
