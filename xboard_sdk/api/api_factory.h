#pragma once

#include <memory>

namespace xboard {

class HttpService;

enum class PanelType { Xboard };

// "PanelType.xboard".
[[nodiscard]] inline const char* toText(PanelType)
{
    return "PanelType.xboard";
}

// Builds the adapters of one panel type over the shared transport.
class ApiFactory final {
public:
    ApiFactory(PanelType type, HttpService& http) : m_type(type), m_http(http) {}

    [[nodiscard]] PanelType panelType() const { return m_type; }
    template <typename Adapter>
    [[nodiscard]] std::shared_ptr<Adapter> create() const
    {
        return std::make_shared<Adapter>(m_http);
    }

private:
    PanelType m_type;
    HttpService& m_http;
};

} // namespace xboard
