# Writes the digest of every data file that the build installed, as the host checks them when it starts:
# cmake -Dfolder=DATA -Dlist=FILE -P data_digests.cmake
file(GLOB_RECURSE files RELATIVE ${folder} ${folder}/*)
list(REMOVE_ITEM files ${list})
list(SORT files)
set(text "# The SHA-256 of each installed data file. The host opens no company while one differs.\n")
foreach(file IN LISTS files)
    file(SHA256 ${folder}/${file} digest)
    string(APPEND text "${digest}  ${file}\n")
endforeach()
# The last line shows that the list was not cut short.
string(APPEND text "end\n")
file(WRITE ${folder}/${list} "${text}")
