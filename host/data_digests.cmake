# Writes the digest of each data file that the build installs, as the host checks them when it starts:
# cmake -Dfolder=DATA -Dfiles=NAME|NAME... -Dlist=FILE -P data_digests.cmake
# The names are the build's. A file that an earlier build left in the folder is removed, as an install
# leaves none behind.
string(REPLACE "|" ";" files "${files}")
file(GLOB_RECURSE left RELATIVE ${folder} ${folder}/*)
list(REMOVE_ITEM left ${files} ${list})
foreach(file IN LISTS left)
    file(REMOVE ${folder}/${file})
endforeach()
list(SORT files)
set(text "# The SHA-256 of each installed data file. No company opens while one differs or is missing.\n")
set(lines "")
foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} digest)
    string(APPEND lines "${digest}  ${file}\n")
endforeach()
# The last line holds the digest of the files' lines, so that a list that was cut short, lost a line or
# had one edited is told as such, and a file on a line that was edited is not blamed for it.
string(SHA256 seal "${lines}")
file(WRITE ${folder}/${list} "${text}${lines}end ${seal}\n")
