// CMake needs one source file to compile the shared precompiled header for.
