# The program folder as a user gets it, written by `cmake --install build/windows` into
# build/windows/Tessavune (or --prefix DIR): the client with its resource library, codecs and
# libraries, the chat, portrait and web page controls, the music player, the lobby, the skin
# pack, its sounds, the controls' theme and the help page. The tests keep to build/bin.
if(NOT WIN32 OR TV_LIBFUZZER)
  return()
endif()
# (The preset names the folder; a tree configured without it gets the same one.)
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX ${CMAKE_BINARY_DIR}/Tessavune CACHE PATH "The program folder" FORCE)
endif()
set(tv_folder_targets Tessavune Tessavune_Res Pagelore VnCompress VnZip vngiftga vnjpg vnpng
    VnChatex VnAvatar VnBrowser vnmusic VnLobby)
tv_require_targets(${tv_folder_targets} Skinvault)
foreach(t ${tv_folder_targets})
  install(FILES $<TARGET_FILE:${t}> DESTINATION .)
endforeach()
install(FILES $<TARGET_FILE:Skinvault> ${TV_BIN}/odctrls/Tessavune_skn.ini DESTINATION odctrls)
install(FILES ${TV_BIN}/skin.vnr DESTINATION .)
install(FILES ${TV_BIN}/help/index.htm DESTINATION help)
install(DIRECTORY ${TV_BIN}/sound/ DESTINATION sound FILES_MATCHING PATTERN "*.wav")
