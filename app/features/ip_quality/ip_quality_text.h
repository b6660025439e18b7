#pragma once

#include "toolkit/painting/text_style.h"
#include "toolkit/widgets/stateful_component.h"

#include <optional>
#include <string>

namespace reactive {
class Container;
}

namespace features::ip_quality {

// An address as the user sees it: masked as "*****" in the monospace face while the Hide IP
// setting is on, and in the colour of its quality level once a report of it is known. It reads
// the address's report, which starts a lookup when none is kept. At most two lines; a long
// press shows the whole text.
class IpQualityText final : public toolkit::StatefulComponent {
public:
    IpQualityText(reactive::Container& container, std::string ip,
                  std::optional<toolkit::TextStyle> style = std::nullopt, toolkit::Key key = {})
        : StatefulComponent(std::move(key)), m_container(container), m_ip(std::move(ip)),
          m_style(std::move(style))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const std::string& ip() const { return m_ip; }
    [[nodiscard]] const std::optional<toolkit::TextStyle>& style() const { return m_style; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

    static constexpr const char* kHiddenText = "*****";
    static constexpr const char* kHiddenFontFamily = "JetBrainsMono";

private:
    reactive::Container& m_container;
    std::string m_ip;
    std::optional<toolkit::TextStyle> m_style;
};

} // namespace features::ip_quality
