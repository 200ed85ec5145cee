# Writes SITE/sw.js from TEMPLATE: the site's FILES (names split by commas) to keep offline, and a version that changes
# whenever any of them does (their contents' hash), so that a browser takes each build anew.
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(quoted "'./'")
foreach(file ${FILES})
  file(SHA256 "${SITE}/${file}" hash)
  string(APPEND hashes "${file}:${hash}\n")
  string(APPEND quoted ", '${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 VERSION)
set(FILES "${quoted}")
configure_file("${TEMPLATE}" "${SITE}/sw.js" @ONLY)
