#pragma once

#include "app/models/mitm/mitm_body_content.h"

#include "toolkit/widgets/stateless_component.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string>

namespace l10n {
class AppLocalizations;
}
namespace reactive {
class Container;
}

namespace features::connection {

// The tallest an inline image is shown.
inline constexpr double kBodyImageMaxHeight = 240;

// The image of body bytes decoded at no more than it is shown: fitted into maxPixels, never
// larger than it is. None when the bytes do not decode, or the image would pass the toolkit's
// allocation limit.
[[nodiscard]] std::optional<QImage> decodedBodyImage(const std::string& bytes, QSize maxPixels);

// The notes under a body: a coding left in place, or a body only partly recorded, and a Protobuf
// body read without its schema.
[[nodiscard]] std::string bodyNotes(const l10n::AppLocalizations& messages,
                                    const models::MitmBodyContent& content);

// A recorded body under its title: text as a monospace preview with the whole text a tap away,
// an image, or binary data; each recorded body opens as a hex dump.
class MitmBodySection final : public toolkit::StatelessComponent {
public:
    MitmBodySection(reactive::Container& container, QString title, models::MitmBodyContent content,
                    toolkit::Key key = {})
        : StatelessComponent(std::move(key)), m_container(container), m_title(std::move(title)),
          m_content(std::move(content))
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override;

private:
    reactive::Container& m_container;
    QString m_title;
    models::MitmBodyContent m_content;
};

} // namespace features::connection
