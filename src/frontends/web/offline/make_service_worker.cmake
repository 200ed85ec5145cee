# Writes SITE/sw.js from TEMPLATE: the site's FILES (names split by commas) to keep offline, each
# with the SHA-256 of its contents, and a version that changes whenever any of them does (the hash
# of those), so that a browser takes each build anew.
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(entries "")
foreach(file ${FILES})
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file}:${hash}\n")
  string(APPEND entries "\n  '${file}': '${hash}',")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 VERSION)
set(FILES "${entries}\n")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
