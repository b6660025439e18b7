#pragma once

#include "app/common/fonts/system_font_families.h"

#include "toolkit/widgets/stateful_component.h"

#include <QHash>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>

namespace reactive {
class Container;
}

namespace widgets {
class FontPreviewQueue;
}

namespace views::theme {

// One entry of the font family page: the theme's default font (no family) or an installed
// family by its name.
struct FontChoice {
    std::optional<QString> family;
    bool operator==(const FontChoice&) const = default;
};

struct FontChoiceHash {
    [[nodiscard]] std::size_t operator()(const FontChoice& choice) const
    {
        return choice.family ? qHash(*choice.family) + 1 : 0;
    }
};

// Where the page takes its families and its reveal queue from; none: the system's families and
// the queue of the whole run.
struct FontFamilySources {
    widgets::FontPreviewQueue* queue = nullptr;
    fonts::SystemFontFamiliesReader reader = {};
    // Fixes the random look of the loading artwork.
    std::optional<std::uint32_t> illustrationSeed = {};
};

// The page that picks the interface font: "Default" and the installed families, each family's
// name drawn in its own font once the reveal queue has come to it. The families are read anew
// at every opening; the page stays open after a choice.
class FontFamilyView final : public toolkit::StatefulComponent {
public:
    explicit FontFamilyView(reactive::Container& container, FontFamilySources sources = {})
        : m_container(container), m_sources(std::move(sources))
    {}

    [[nodiscard]] reactive::Container& container() const { return m_container; }
    [[nodiscard]] const FontFamilySources& sources() const { return m_sources; }
    [[nodiscard]] std::unique_ptr<toolkit::State> createState() const override;

private:
    reactive::Container& m_container;
    FontFamilySources m_sources;
};

} // namespace views::theme
