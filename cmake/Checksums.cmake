# SPDX-FileCopyrightText: 2026 The checked-vector authors
# SPDX-License-Identifier: BSL-1.0
# Run by CPack after each generator: records the SHA-256 of the packages it
# made in SHA256SUMS in the folder they go to, in the form `sha256sum -c`
# reads. (They are still in CPack's staging folder here.) Entries of other
# runs stay while their files do.
set(dir ${CPACK_PACKAGE_DIRECTORY})
foreach(file IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(name ${file} NAME)
    file(SHA256 ${file} sum)
    set(entry_${name} "${sum}  ${name}")
    list(APPEND names ${name})
endforeach()

set(sums ${dir}/SHA256SUMS)
if(EXISTS ${sums})
    file(STRINGS ${sums} old)
    foreach(line IN LISTS old)
        if(line MATCHES "^[0-9a-f]+  (.+)$" AND NOT CMAKE_MATCH_1 IN_LIST names
           AND EXISTS ${dir}/${CMAKE_MATCH_1})
            set(entry_${CMAKE_MATCH_1} "${line}")
            list(APPEND names ${CMAKE_MATCH_1})
        endif()
    endforeach()
endif()

list(SORT names)
set(text "")
foreach(name IN LISTS names)
    string(APPEND text "${entry_${name}}\n")
endforeach()
file(WRITE ${sums} "${text}")
