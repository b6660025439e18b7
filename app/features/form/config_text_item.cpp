#include "app/features/form/config_text_item.h"

#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

#include <string_view>

namespace features::form {
namespace {

// As many dots whatever the secret's length, so that the row tells nothing of it.
constexpr std::string_view kSecretDots = "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022";

} // namespace

toolkit::ComponentPtr ConfigTextItem::buildRow(toolkit::BuildContext&,
                                               const l10n::AppLocalizations& words,
                                               const std::string& value) const
{
    const QString title = titleText(words);
    auto entry =
        std::make_shared<const TextRowEntry>(TextRowEntry{.label = title.toStdString(),
                                                          .validator = m_options.validator,
                                                          .transform = m_options.normaliser,
                                                          .allowEmpty = m_options.allowEmpty});
    auto onChanged = [entry, value, write = writer()](const std::optional<QString>& result) {
        std::optional<std::string> typed;
        if (result)
            typed = result->toStdString();
        if (const std::optional<std::string> stored = entry->write(typed, value))
            write(*stored);
    };
    auto validator = [entry, words](const QString& text) -> std::optional<QString> {
        const std::optional<std::string> message = entry->issue(text.toStdString(), words);
        if (!message)
            return std::nullopt;
        return QString::fromStdString(*message);
    };
    const auto text = [](const std::optional<std::string>& from) {
        return from ? std::optional(QString::fromStdString(*from)) : std::nullopt;
    };
    std::optional<std::string> subtitle = textRowSubtitle(value);
    if (subtitle && m_options.secret)
        subtitle = std::string(kSecretDots);
    return ui::ListItem::input(
        title, QString::fromStdString(value), std::move(onChanged),
        subtitle ? std::make_shared<toolkit::Text>(QString::fromStdString(*subtitle)) : nullptr,
        std::make_shared<toolkit::Text>(title),
        {.leading = parts().leading,
         .maxLength = m_options.maxLength,
         .keyboardType = m_options.keyboardType,
         .validator = std::move(validator),
         .resetValue = text(m_options.resetValue),
         .suffixText = text(m_options.suffix),
         .obscure = m_options.secret});
}

} // namespace features::form
