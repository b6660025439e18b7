#pragma once

#include <functional>
#include <memory>

namespace plugins {

// The system's word that a link or an address of the machine changed. The callback runs on the
// thread that opened the watch, once for each burst of changes, until the watch is destroyed.
class LinkChangeWatch {
public:
    virtual ~LinkChangeWatch() = default;
};

using LinkChangeOpener =
    std::function<std::unique_ptr<LinkChangeWatch>(std::function<void()> changed)>;

// Null where the system cannot tell (or refused to): the caller then looks on a timer.
[[nodiscard]] std::unique_ptr<LinkChangeWatch>
openSystemLinkChangeWatch(std::function<void()> changed);

} // namespace plugins
