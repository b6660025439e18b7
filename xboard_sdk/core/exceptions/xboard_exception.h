#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace xboard {

using FieldErrors = std::map<std::string, std::vector<std::string>>;

// Base of every failure the panel client throws. Subtypes say who is at fault: the
// arguments, the set-up, the panel's refusal, the session, the network or the endpoint.
class XBoardException : public std::exception {
public:
    explicit XBoardException(std::string message, std::optional<int> statusCode = std::nullopt);

    [[nodiscard]] const std::string& message() const { return m_message; }
    [[nodiscard]] std::optional<int> statusCode() const { return m_statusCode; }
    // False only when the request provably never left this process, so that callers need not
    // warn that the change may have happened.
    [[nodiscard]] virtual bool wasDispatched() const { return true; }
    [[nodiscard]] virtual const char* typeName() const { return "XBoardException"; }
    // "XBoardException: message" or "XBoardException(status): message".
    [[nodiscard]] std::string text() const;
    [[nodiscard]] const char* what() const noexcept override { return m_message.c_str(); }

private:
    std::string m_message;
    std::optional<int> m_statusCode;
};

class ParameterException final : public XBoardException {
public:
    using XBoardException::XBoardException;
    [[nodiscard]] bool wasDispatched() const override { return false; }
    [[nodiscard]] const char* typeName() const override { return "ParameterException"; }
};

class ConfigException final : public XBoardException {
public:
    using XBoardException::XBoardException;
    [[nodiscard]] const char* typeName() const override { return "ConfigException"; }
};

class ApiException final : public XBoardException {
public:
    explicit ApiException(std::string message, std::optional<int> statusCode = std::nullopt,
                          std::optional<FieldErrors> errors = std::nullopt);
    [[nodiscard]] const std::optional<FieldErrors>& errors() const { return m_errors; }
    [[nodiscard]] const char* typeName() const override { return "ApiException"; }

private:
    std::optional<FieldErrors> m_errors;
};

class AuthException final : public XBoardException {
public:
    using XBoardException::XBoardException;
    [[nodiscard]] const char* typeName() const override { return "AuthException"; }
};

class NetworkException : public XBoardException {
public:
    using XBoardException::XBoardException;
    [[nodiscard]] const char* typeName() const override { return "NetworkException"; }
};

class RequestNotDispatchedException final : public NetworkException {
public:
    using NetworkException::NetworkException;
    [[nodiscard]] bool wasDispatched() const override { return false; }
    [[nodiscard]] const char* typeName() const override { return "RequestNotDispatchedException"; }
};

class EndpointException final : public NetworkException {
public:
    using NetworkException::NetworkException;
    [[nodiscard]] const char* typeName() const override { return "EndpointException"; }
};

} // namespace xboard
