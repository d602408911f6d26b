# Turns a text file into a C++ source that defines it as a zero-terminated char array.
#
#   cmake -DINPUT=<text file> -DOUTPUT=<source> -DSYMBOL=<name> -DHEADER=<include> -P EmbedText.cmake
#
# The source defines `const char <SYMBOL>[]` (the bytes, then one zero) and
# `const int <SYMBOL>Size` (the number of bytes before the zero).

foreach(argument INPUT OUTPUT SYMBOL HEADER)
    if(NOT DEFINED ${argument})
        message(FATAL_ERROR "EmbedText.cmake needs -D${argument}=...")
    endif()
endforeach()

file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR size "${hexLength} / 2")

string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){20})" "\\1\n    " bytes "${bytes}")

file(WRITE "${OUTPUT}.new"
"// Made at build time from ${INPUT}; edit that file, not this one.\n"
"#include \"${HEADER}\"\n"
"\n"
"extern const char ${SYMBOL}[] = {\n"
"    ${bytes}\n"
"    0x00\n"
"};\n"
"\n"
"extern const int ${SYMBOL}Size = ${size};\n")

# Replaced only when the text changed, so an unchanged document compiles nothing again.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
