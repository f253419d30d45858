# Install rules and the Debian package. The layout under any prefix:
#   bin/vyn-player, bin/vyn-tool, bin/vyn-tool-full
#   <libdir>/vyn-player/app.so                       the application module (found from bin/)
#   share/applications, share/metainfo, share/icons   the launcher entry, its metadata, the icon
#   share/doc/vyn-player                             copyright and changelog
# `cmake --install build --prefix DIR` installs them; `cpack -G DEB` in build/ makes vyn-player_*.deb.

# Whatever the umask of the one who installs, the folders are world-readable as a system expects.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The command is vyn-player; in build/ the program keeps its name vyn_player_lite beside data/app.so.
install(PROGRAMS $<TARGET_FILE:vyn_player_lite> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vyn-player)
# A renamed program is copied as it is: stripped here when the install strips (cpack, --strip).
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vyn-player\")
    endif()")
install(TARGETS app LIBRARY DESTINATION ${VYN_INSTALL_MODULEDIR})
foreach(tool vyn-tool vyn-tool-full)
    if(TARGET ${tool})
        install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    endif()
endforeach()

set(VYN_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
install(FILES ${VYN_PACKAGING_DIR}/tv.vyn.Player.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VYN_PACKAGING_DIR}/tv.vyn.Player.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VYN_PACKAGING_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The changelog is installed compressed, without a time stamp, as Debian's policy asks.
set(VYN_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${VYN_CHANGELOG_GZ}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/packaging
    COMMAND gzip -9nc ${VYN_PACKAGING_DIR}/debian/changelog > ${VYN_CHANGELOG_GZ}
    DEPENDS ${VYN_PACKAGING_DIR}/debian/changelog VERBATIM)
add_custom_target(vyn_changelog ALL DEPENDS ${VYN_CHANGELOG_GZ})
install(FILES ${VYN_PACKAGING_DIR}/debian/copyright ${VYN_CHANGELOG_GZ} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vyn-player)

# Debian package: vyn-player_<version>_<arch>.deb, its library dependencies computed by dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vyn-player)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "VYN Player developers")
set(CPACK_PACKAGE_CONTACT "VYN Player developers <developers@vyn.tv>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "internet television player driven like a TV set")
set(CPACK_PACKAGE_DESCRIPTION
    "VYN Player plays the live channels, films, series and radio stations of
one playlist (an Xtream Codes server or an M3U address), driven with the
arrow keys, OK and Back as a television set is, or with the mouse.
Duplicate channels are merged, their sources tried in order with
fail-over; a programme guide, favourites, a history with resume
positions, a search, a parental PIN and twelve interface languages.
It supplies no playlist and no content of its own.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# What the module loads by name rather than by linking: the QML modules of its views, the SQLite
# driver of the preferences, libsecret for the credential store.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript, qml6-module-qtquick-shapes, qml6-module-qt5compat-graphicaleffects, libqt6sql6-sqlite, libsecret-1-0")
# A credential store keeps the password from one start to the next; fonts draw every language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | kwalletmanager, fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji")
include(CPack)
