#include "xboard_sdk/core/exceptions/xboard_exception.h"

namespace xboard {

XBoardException::XBoardException(std::string message, std::optional<int> statusCode)
    : m_message(std::move(message)), m_statusCode(statusCode)
{}

std::string XBoardException::text() const
{
    if (!m_statusCode)
        return "XBoardException: " + m_message;
    return "XBoardException(" + std::to_string(*m_statusCode) + "): " + m_message;
}

ApiException::ApiException(std::string message, std::optional<int> statusCode,
                           std::optional<FieldErrors> errors)
    : XBoardException(std::move(message), statusCode), m_errors(std::move(errors))
{}

} // namespace xboard
