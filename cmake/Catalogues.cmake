# The program's texts in every language, compiled in: each po/<code>.po made
# into gettext's binary form by msgfmt and embedded as bytes in a source of
# the core library, so nothing is read at run time (the page included).
#
# Adding a language is one .po file in po/ and its code in this list.
set(TARVELO_LANGUAGES pt_PT en)

find_program(TARVELO_MSGFMT msgfmt REQUIRED)
find_program(TARVELO_MSGFILTER msgfilter REQUIRED)

function(tarvelo_compile_catalogues target)
    set(codes ${TARVELO_LANGUAGES})
    set(mo_files)
    set(folder ${PROJECT_BINARY_DIR}/catalogues)
    foreach(code IN LISTS codes)
        set(mo ${folder}/${code}.mo)
        add_custom_command(OUTPUT ${mo}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${TARVELO_MSGFMT} --check -o ${mo} ${PROJECT_SOURCE_DIR}/po/${code}.po
            DEPENDS ${PROJECT_SOURCE_DIR}/po/${code}.po
            COMMENT "Compiling the ${code} catalogue" VERBATIM)
        list(APPEND mo_files ${mo})
    endforeach()
    # The tests' pseudo-language: every Portuguese text between ⟦ and ⟧, so
    # a text shown without its marks did not come from the catalogue.
    if(BUILD_TESTING)
        set(pseudo_po ${folder}/pseudo.po)
        add_custom_command(OUTPUT ${folder}/pseudo.mo
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
            COMMAND ${TARVELO_MSGFILTER} --keep-header --no-wrap -i ${PROJECT_SOURCE_DIR}/po/pt_PT.po -o ${pseudo_po}
                    sed -e "1s/^/⟦/" -e "\$s/\$/⟧/"
            COMMAND ${TARVELO_MSGFMT} --check -o ${folder}/pseudo.mo ${pseudo_po}
            DEPENDS ${PROJECT_SOURCE_DIR}/po/pt_PT.po
            COMMENT "Making the marked pseudo-language" VERBATIM)
        list(APPEND codes pseudo)
        list(APPEND mo_files ${folder}/pseudo.mo)
    endif()
    set(source ${folder}/compiled_catalogues.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} "-DCODES=${codes}" "-DFILES=${mo_files}" -DOUTPUT=${source}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogues.cmake
        DEPENDS ${mo_files} ${PROJECT_SOURCE_DIR}/cmake/EmbedCatalogues.cmake
        COMMENT "Embedding the catalogues" VERBATIM)
    target_sources(${target} PRIVATE ${source})
endfunction()
