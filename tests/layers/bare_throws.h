#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layers {

// One throw in the application that carries no code: where it is.
struct BareThrow {
    std::string file; // relative to the source root, with '/'
    int line = 0;
    std::string type; // "std::runtime_error"

    friend bool operator==(const BareThrow&, const BareThrow&) = default;
};

// "app/common/x.cpp:3: throws a std::runtime_error, which carries no code".
[[nodiscard]] std::string describe(const BareThrow& bareThrow);

// Every "throw std::runtime_error(" and "throw std::invalid_argument(" in the sources under
// root/app, outside // comments. A failure the caller may meet carries a code of its library's
// registry; a programmer's error is a std::logic_error. Ordered by file, then line.
[[nodiscard]] std::vector<BareThrow> findBareThrows(const std::filesystem::path& root);

} // namespace layers
