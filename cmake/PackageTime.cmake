# Read by cpack before it packs. Unless the caller gives SOURCE_DATE_EPOCH
# (as Debian's reproducible builds do), the package's files and archives
# carry the time of the last commit, so one commit always packs to the same
# bytes, however long after the clone it is built.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_TARVELO_SOURCE_DIR}" log -1 --format=%ct
        OUTPUT_VARIABLE last_commit OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE failed ERROR_QUIET)
    if(failed OR last_commit STREQUAL "")
        message(WARNING "No SOURCE_DATE_EPOCH and no git history: the package carries the time it is packed")
    else()
        set(ENV{SOURCE_DATE_EPOCH} ${last_commit})
    endif()
endif()
