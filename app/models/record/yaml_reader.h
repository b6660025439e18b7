#pragma once

#include "app/models/record/coded_exception.h"
#include "app/models/record/json_codec.h"
#include "app/models/record/record_codes.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace records {

// A YAML text that cannot be read. Line and column count from 1.
class YamlError : public CodedException {
public:
    YamlError(const std::string& detail, int line, int column);

    [[nodiscard]] int line() const { return m_line; }
    [[nodiscard]] int column() const { return m_column; }

private:
    int m_line;
    int m_column;
};

// Reads the first document of a YAML text as JSON, keys in document order.
//
// Plain scalars take their type by the YAML 1.2 core schema: null and ~ are null, true and
// false (in their three spellings) booleans, decimal, 0o and 0x integers, decimal floats and
// .inf/.nan floats; everything else, including yes, on and no, is text. Quoted and block
// scalars are always text. The tags !!str, !!int, !!float, !!bool and !!null convert their
// scalar (!!float 1 is 1.0); other tags are ignored. Mapping keys become their text. Every
// text is valid UTF-8: the escapes \N and \_ read as U+0085 and U+00A0.
//
// Merge keys ("<<" with a mapping or a list of mappings) are resolved: the merged keys take
// the place of the "<<" entry, a value written explicitly anywhere in the mapping wins over
// a merged one (a key written before the merge keeps its own place), and among several
// merged mappings the first that has a key wins. Integers within the signed 64-bit range
// read as signed, larger ones as unsigned.
//
// Throws YamlError for malformed text, text that is not UTF-8, a scalar that does not fit its
// tag, a merge of something other than mappings, a mapping or list used as a key, nesting
// deeper than 256 levels, an alias inside its own anchored node, and aliases that expand far
// beyond the size of the text, counted in values and in bytes of text; the error names the
// alias and comes before its copy is made.
[[nodiscard]] Json readYaml(std::string_view text);

} // namespace records
