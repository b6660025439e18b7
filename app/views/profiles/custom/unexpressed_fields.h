#pragma once

#include "app/models/record/json_codec.h"

namespace views::profiles {

// A share link carries only part of a proxy's settings. Given a definition freshly read from a
// link, the stored definition it replaces and what the stored proxy's own link read as, answers
// the fresh definition plus every stored entry whose key the old reading lacks, since the link
// could not have said anything about it; keys of the fresh definition win. Maps present in all
// three are completed the same way, level by level.
[[nodiscard]] records::Json mergeUnexpressedFields(const records::Json& fresh,
                                                   const records::Json& stored,
                                                   const records::Json& oldReading);

} // namespace views::profiles
