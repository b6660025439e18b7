# Writes the digest of the core delivered beside the helper into a header (and manifest.json
# beside the core). Without a core the digest is one no file has, so verification fails closed.
# Inputs: CORE (path or empty), HEADER, MANIFEST.
if(CORE)
  file(SHA256 "${CORE}" digest)
  file(WRITE "${MANIFEST}" "{\"coreSha256\":\"${digest}\"}\n")
else()
  string(REPEAT "0" 64 digest)
endif()
file(WRITE "${HEADER}"
  "#pragma once\n\n#include <string_view>\n\n"
  "// Generated at build time from the core executable delivered with the helper.\n"
  "inline constexpr std::string_view kExpectedCoreSha256 = \"${digest}\";\n")
