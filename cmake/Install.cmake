# The game finds its data in ../share/bellhop from its own folder, so an installed tree can be moved.
install(TARGETS bellhop bellhop-server DESTINATION bin)
install(DIRECTORY assets/ DESTINATION share/bellhop)
install(FILES packaging/bellhop.desktop DESTINATION share/applications)
install(FILES packaging/bellhop.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES packaging/com.example.bellhop.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES packaging/icons/${size}.png DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME bellhop.png)
endforeach()
