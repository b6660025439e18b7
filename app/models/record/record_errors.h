#pragma once

#include "app/models/record/coded_exception.h"
#include "app/models/record/record_codes.h"

#include <stdexcept>
#include <string>

namespace records {

// A value outside what a reader accepts, such as an enumeration text that matches no wire
// text. The message is shown to users and logged as it stands, so it carries no prefix.
class ArgumentError : public CodedException {
public:
    explicit ArgumentError(const std::string& message)
        : CodedException(message, codes::kInvalidArgument, message, std::nullopt)
    {}
};

// A JSON value of the wrong type, or a number that the field's type cannot hold. It keeps
// the path of the offending value apart from the detail so that each enclosing reader can
// put its key in front while the error travels outwards.
class JsonTypeError : public CodedException {
public:
    JsonTypeError(std::string path, std::string detail);

    [[nodiscard]] const std::string& path() const { return m_path; }
    [[nodiscard]] const std::string& detail() const { return m_detail; }

    // The same error one level further out: under the key of an object...
    [[nodiscard]] JsonTypeError underKey(std::string_view key) const;
    // ...or at a position of an array.
    [[nodiscard]] JsonTypeError atIndex(std::size_t index) const;

private:
    std::string m_path;
    std::string m_detail;
};

} // namespace records
