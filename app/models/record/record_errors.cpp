/*
 * Builds JSON type errors, whose message is put together anew from path and detail each time an
 * enclosing level adds its step.
 */
#include "app/models/record/record_errors.h"

namespace records {
namespace {

std::string describe(const std::string& path, const std::string& detail)
{
    return path.empty() ? detail : path + ": " + detail;
}

} // namespace

// The base is initialised before the members, so describe reads both strings before they are moved
// from.
JsonTypeError::JsonTypeError(std::string path, std::string detail)
    : CodedException(describe(path, detail), codes::kJsonType, describe(path, detail),
                     std::nullopt),
      m_path(std::move(path)), m_detail(std::move(detail))
{}

JsonTypeError JsonTypeError::underKey(std::string_view key) const
{
    std::string path(key);
    // A dot goes before a key but not before an index: "name" becomes "[2].name" through
    // atIndex(2), then "rules[2].name" through underKey("rules").
    if (!m_path.empty()) {
        if (m_path.front() != '[')
            path += '.';
        path += m_path;
    }
    return {std::move(path), m_detail};
}

JsonTypeError JsonTypeError::atIndex(std::size_t index) const
{
    std::string path(1, '[');
    path += std::to_string(index);
    path += ']';
    if (!m_path.empty()) {
        if (m_path.front() != '[')
            path += '.';
        path += m_path;
    }
    return {std::move(path), m_detail};
}

} // namespace records
