#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One call in a screen's file that looks a service up instead of taking it from the container.
struct ServiceLookup {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string accessor;

    friend bool operator==(const ServiceLookup&, const ServiceLookup&) = default;
};

// "app/views/x.cpp:3: calls presentation::dialogs(): screens take their services from the
// container".
[[nodiscard]] std::string describe(const ServiceLookup& lookup);

// Reads the screens' folders under `root` (app/ui, app/widgets, app/features, app/views and the
// panel's view models and pages) and answers every call of a service accessor, and every use of
// the installation mechanism, outside comments. Ordered by file, then line.
[[nodiscard]] std::vector<ServiceLookup> findServiceLookups(const std::filesystem::path& root);

} // namespace layers
