# The game in the browser: xiangqi.js, its .wasm, its worker script and xiangqi.data, the file
# system it starts with: the assets folder XQ_WEB_ASSETS (the game's assets with the synthesised
# sounds and the subset fonts, staged by scripts/web.sh) at /assets.
set(XQ_WEB_ASSETS "" CACHE PATH "The staged assets folder the browser game preloads")
if(NOT IS_DIRECTORY "${XQ_WEB_ASSETS}")
  message(FATAL_ERROR "XQ_WEB_ASSETS must name the staged assets folder (scripts/web.sh makes it)")
endif()
set(XQ_WEB_LINK_FLAGS "" CACHE STRING "Extra link flags the browser's C libraries need")
set_target_properties(xiangqi PROPERTIES SUFFIX ".js")
# Threads: the bot's search and the stores' writers; the pool is made before the game starts,
# so starting one never waits for the page.
target_link_options(
  xiangqi PRIVATE "SHELL:--preload-file ${XQ_WEB_ASSETS}@/assets" -sPTHREAD_POOL_SIZE=4
  -sDEFAULT_PTHREAD_STACK_SIZE=4194304 -sTOTAL_STACK=8388608 -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728 -sENVIRONMENT=web,worker -sEXIT_RUNTIME=0
  "-sEXPORTED_FUNCTIONS=['_main','_xq_page_state','_xq_page_rect']"
  "-sEXPORTED_RUNTIME_METHODS=['ccall','cwrap','UTF8ToString']" ${XQ_WEB_LINK_FLAGS})
