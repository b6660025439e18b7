#pragma once

#include <string>
#include <string_view>

namespace records {

// Whether a user ever reads a failure of this code. A shown code has a sentence of its own in
// the error texts; an internal one is read in logs and by callers that branch on it.
enum class Audience { Shown, Internal };

// One stable error code, as its library lists it in its registry. Codes are stored, logged and
// answered to peers, so the text of an entry never changes once it has shipped.
struct CodeEntry {
    std::string_view code;
    // The library or peer whose list the code belongs to, for the registry's readers.
    std::string_view owner;
    Audience audience = Audience::Internal;
};

// A code as a peer program sent it. The peer owns its list and may add codes the application
// has not heard of, so such a code is relayed as it came instead of picked from a registry.
struct RelayedCode {
    std::string code;
    std::string_view owner;
};

} // namespace records
