#pragma once

#include "app/models/record/record_fields.h"

#include <optional>

namespace models {

// The last captured window geometry, as the window manager reports it.
struct WindowProps {
    double width = 0;
    double height = 0;
    std::optional<double> top;
    std::optional<double> left;
    // The display scale factor when the geometry was captured.
    std::optional<double> scale;

    static constexpr auto fields()
    {
        using R = WindowProps;
        using records::field;
        return records::fields("WindowProps", field("width", &R::width),
                               field("height", &R::height), field("top", &R::top),
                               field("left", &R::left), field("scale", &R::scale));
    }
    [[nodiscard]] static WindowProps fromJson(const records::Json& json)
    {
        return fields().read(json);
    }
    [[nodiscard]] records::Json toJson() const { return fields().write(*this); }
    [[nodiscard]] std::string toString() const { return fields().text(*this); }
    friend bool operator==(const WindowProps&, const WindowProps&) = default;
};

} // namespace models
