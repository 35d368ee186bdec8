# Writes a C++ source holding a text file as one string constant, so that a
# script can be edited in a file of its own and still be part of the program.
#   cmake -DIN=file -DOUT=source.cpp -DNAME=kConstant -P embed_text.cmake
file(READ "${IN}" hex HEX)
# Every byte as a hex escape: no quoting rules of the text's own to mind, and
# an escape always ends where the next one begins.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
get_filename_component(name "${IN}" NAME)
file(WRITE "${OUT}.tmp"
  "// Made by the build from ${name}: edit that file, not this one.\n"
  "extern const char ${NAME}[];\n"
  "const char ${NAME}[] = \"${escaped}\";\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
