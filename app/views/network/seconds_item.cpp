#include "app/views/network/seconds_item.h"

#include "app/models/common/trimmed_text.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

#include <algorithm>

namespace views::network {
namespace {

constexpr std::int64_t kFewestSeconds = 0;
constexpr std::int64_t kMostSeconds = 4294967295;
// As many digits as the largest value has.
constexpr int kSecondsDigits = 10;

// A decimal integer, sign allowed; none for anything else, empty included. Numbers past the
// 64-bit range count as far out of range, not as no number.
std::optional<std::int64_t> decimal(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const std::string_view digits = text.substr(0, std::min<std::size_t>(text.size(), 18));
    const std::int64_t magnitude =
        text.size() > digits.size() ? kMostSeconds + 1 : std::stoll(std::string(digits));
    return negative ? -magnitude : magnitude;
}

} // namespace

std::optional<std::string> SecondsItem::issue(const std::string& label, const std::string& entry,
                                              const l10n::AppLocalizations& words)
{
    const std::optional<std::int64_t> value = decimal(models::trimmed(entry));
    if (!value)
        return words.numberTip(label);
    if (*value < kFewestSeconds || *value > kMostSeconds)
        return words.numberRangeTip(label, std::to_string(kFewestSeconds),
                                    std::to_string(kMostSeconds));
    return std::nullopt;
}

toolkit::ComponentPtr SecondsItem::buildRow(toolkit::BuildContext&,
                                            const l10n::AppLocalizations& words,
                                            const std::int64_t& value) const
{
    const QString title = titleText(words);
    auto onChanged = [value, write = writer()](const std::optional<QString>& result) {
        if (!result)
            return;
        const std::optional<std::int64_t> typed = decimal(models::trimmed(result->toStdString()));
        if (typed && *typed != value)
            write(*typed);
    };
    auto validator = [label = title.toStdString(), words](const QString& text) {
        const std::optional<std::string> message = issue(label, text.toStdString(), words);
        return message ? std::optional(QString::fromStdString(*message)) : std::nullopt;
    };
    return ui::ListItem::input(
        title, QString::number(value), std::move(onChanged),
        std::make_shared<toolkit::Text>(QString::fromStdString(words.secondsCount(value))),
        std::make_shared<toolkit::Text>(title),
        {.leading = parts().leading,
         .maxLength = kSecondsDigits,
         .keyboardType = Qt::ImhDigitsOnly,
         .validator = std::move(validator),
         .resetValue = QString::number(m_resetValue),
         .suffixText = QString::fromStdString(words.seconds())});
}

} // namespace views::network
