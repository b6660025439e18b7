#pragma once

#include <string>

namespace providers {

// The system clipboard.
class ClipboardPort {
public:
    virtual ~ClipboardPort() = default;
    virtual void setText(const std::string& text) = 0;
};

} // namespace providers
