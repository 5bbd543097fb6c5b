# What `cmake --install` puts under the prefix: the two programs, the links that fix
# the window program to one game, a desktop entry per game with the program's icon,
# and the file types of the game records, so that a file manager opens a record with
# its game's window (which imports it: `kvsyogi game.kif`).
include(GNUInstallDirs)

install(TARGETS kvgame kvcard RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The links: the name a copy is started by chooses its game and its settings file.
foreach(link kvigo kvsyogi kvchess)
  install(CODE "
    set(bindir \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK kvgame \"\${bindir}/${link}\" SYMBOLIC)
    message(STATUS \"Installing: \${bindir}/${link} -> kvgame\")
  ")
endforeach()

set(kv_desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
install(FILES ${kv_desktop}/kvigo.desktop ${kv_desktop}/kvsyogi.desktop
              ${kv_desktop}/kvchess.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kv_desktop}/kvgame-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME kvgame.xml)

install(FILES ${PROJECT_SOURCE_DIR}/resources/kvgame.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/${size}/kvgame.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
