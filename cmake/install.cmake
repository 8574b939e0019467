# The game looks for its assets in ../share/frelbix, seen from its own folder, so any prefix works.
install(TARGETS frelbix DESTINATION bin)
install(DIRECTORY assets/art assets/effects assets/locale ${FRELBIX_ASSETS}/audio ${FRELBIX_ASSETS}/InitData
    DESTINATION share/frelbix
    PATTERN README.md EXCLUDE)
install(FILES packaging/frelbix.desktop DESTINATION share/applications)
install(FILES packaging/org.frelbix.frelbix.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/frelbix.6 DESTINATION share/man/man6)
install(FILES assets/art/app/icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME frelbix.svg)
