#pragma once

#include "app/models/record/coded_exception.h"
#include "app/xboard/models/xboard_codes.h"

#include <string>

namespace xbpanel {

// A bootstrap document or cached envelope whose fields do not have the expected form.
class BootstrapFormatError final : public records::CodedException {
public:
    explicit BootstrapFormatError(const std::string& message)
        : CodedException(message, codes::kBootstrapFormat, message, std::nullopt)
    {}
};

} // namespace xbpanel
