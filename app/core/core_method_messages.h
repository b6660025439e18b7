#pragma once

#include "app/core/core_method.h"
#include "app/models/record/json_codec.h"

#include <optional>
#include <string>

namespace core {

// A request of the application, or a call from the core.
struct CoreMethodCall {
    std::optional<std::string> id;
    CoreMethod method = CoreMethod::CoreGc;
    records::Json arguments;

    // "id" only when present; "arguments" always, null when there are none.
    [[nodiscard]] records::Json toJson() const;
    // The text of toJson(), byte for byte, written without building it: the arguments are not
    // copied once more on their way out.
    [[nodiscard]] std::string toText() const;
    // "method" must be text naming a method; "id" text or absent.
    [[nodiscard]] static CoreMethodCall fromJson(const records::Json& json);
};

struct CoreMethodError {
    std::string code;
    std::string message;
    std::optional<records::Json> details;

    [[nodiscard]] records::Json toJson() const;
    // "code" and "message" must be text.
    [[nodiscard]] static CoreMethodError fromJson(const records::Json& json);
};

// A reply of the core. An "error" that is neither absent, null nor a proper error object
// is kept as malformed so that the waiting call fails at once instead of passing as a
// success.
struct CoreMethodResponse {
    std::optional<std::string> id;
    records::Json result;
    std::optional<CoreMethodError> error;
    bool hasMalformedError = false;
    std::optional<std::string> file;

    [[nodiscard]] records::Json toJson() const;
    // Takes the result out of `json`: a list of ten thousand records copied and freed on the UI
    // thread costs a frame.
    [[nodiscard]] static CoreMethodResponse fromJson(records::Json json);
};

} // namespace core
