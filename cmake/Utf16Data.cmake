# Run with -DDATA_DIR=<copied data folder>: every "<name>.u8" file there is a readable
# UTF-8 source of a file that the game reads as UTF-16: it is written as "<name>" in
# UTF-16 little-endian with a byte-order mark, and the source copy is removed.
file(GLOB_RECURSE sources "${DATA_DIR}/*.u8")
foreach(source ${sources})
    string(REGEX REPLACE "\\.u8$" "" target "${source}")
    execute_process(
        COMMAND sh -c "printf '\\377\\376' > \"$1\" && iconv -f UTF-8 -t UTF-16LE \"$0\" >> \"$1\"" "${source}" "${target}"
        RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "Error! UTF-16 conversion of ${source} failed")
    endif()
    file(REMOVE "${source}")
endforeach()
