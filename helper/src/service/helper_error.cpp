#include "helper/src/service/helper_error.h"

namespace helper {

HelperError::HelperError(std::string message, std::vector<std::string> causes)
    : std::runtime_error(std::move(message)), m_causes(std::move(causes))
{}

HelperError HelperError::withCause(std::string message, const std::exception& cause)
{
    std::vector<std::string> causes{cause.what()};
    if (const auto* nested = dynamic_cast<const HelperError*>(&cause))
        causes.insert(causes.end(), nested->causes().begin(), nested->causes().end());
    return HelperError(std::move(message), std::move(causes));
}

std::string failureText(const std::exception& failure)
{
    std::string text = "Error: ";
    text += failure.what();
    const auto* helperError = dynamic_cast<const HelperError*>(&failure);
    if (helperError == nullptr || helperError->causes().empty())
        return text;
    text += "\n\nCaused by:";
    const auto& causes = helperError->causes();
    for (std::size_t i = 0; i < causes.size(); ++i) {
        text += "\n    ";
        if (causes.size() > 1)
            text += std::to_string(i) + ": ";
        text += causes[i];
    }
    return text;
}

} // namespace helper
