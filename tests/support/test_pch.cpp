// The translation unit the test binaries' shared compiled header is made for
// (tests/CMakeLists.txt); it has nothing of its own.
