#pragma once

#include "lumiq_ui/icons/glyph.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>

namespace lumiq {

// An action shared as data; two are the same action only when they are the same object.
using SharedCallback = std::shared_ptr<const std::function<void()>>;

[[nodiscard]] inline SharedCallback sharedCallback(std::function<void()> callback)
{
    return std::make_shared<const std::function<void()>>(std::move(callback));
}

// One icon action as plain data, so screens can hand lists of actions to bars and toolbars that
// decide how to draw them. Glyphs and callbacks compare by identity: an equal but new glyph or
// a copied callback is another action.
struct IconButtonData {
    GlyphPtr glyph;
    // None draws the action disabled.
    SharedCallback onPressed = {};
    // The tooltip and the accessible label.
    std::optional<QString> tooltip = {};
    bool isLoading = false;
    std::optional<bool> isSelected = {};

    bool operator==(const IconButtonData&) const = default;
    [[nodiscard]] std::size_t hash() const;
    [[nodiscard]] QString toString() const;
};

} // namespace lumiq

template <>
struct std::hash<lumiq::IconButtonData> {
    std::size_t operator()(const lumiq::IconButtonData& data) const { return data.hash(); }
};
