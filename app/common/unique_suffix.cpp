/*
 * Builds a suffix from the clock and random letters.
 */
#include "app/common/unique_suffix.h"

#include <chrono>
#include <random>

namespace common {

std::string uniqueSuffix()
{
    using namespace std::chrono;
    // Each thread seeds and keeps its own generator, so concurrent calls share no generator state
    // and need no lock.
    thread_local std::mt19937_64 generator{std::random_device{}()};
    std::uniform_int_distribution<int> letter('a', 'z');
    const auto micros = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    std::string suffix = std::to_string(micros);
    for (int i = 0; i < 8; ++i)
        suffix.push_back(static_cast<char>(letter(generator)));
    return suffix;
}

} // namespace common
