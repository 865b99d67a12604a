# The game finds its data in ../share/bellhop from its own folder, so an installed tree can be moved.
install(TARGETS bellhop bellhop-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/bellhop)
install(FILES packaging/bellhop.desktop DESTINATION share/applications)
install(FILES packaging/bellhop.svg DESTINATION share/icons/hicolor/scalable/apps)
