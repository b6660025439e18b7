/*
 * Builds the rows of the custom proxy editor, choosing for a field's kind a text input, a secret
 * input, a switch or a row that opens another page. Values are read from the proxy passed in while
 * building, but the text handlers fetch the page's current proxy when they fire, so a row built
 * earlier does not write back old data. Handlers keep a reference to the page, which must
 * therefore outlive its rows. The dotted form key ties a field to its input, its revealed state
 * and the check for required fields.
 */
#include "app/views/profiles/custom/proxies/proxy_field_row.h"

#include "app/features/form/form_row_text_field.h"
#include "app/features/form/text_formatters.h"
#include "app/l10n/app_localizations.h"
#include "app/models/quelt_config/proxy_field_rules.h"
#include "app/views/profiles/custom/proxy_field_labels.h"
#include "app/views/profiles/custom/proxy_field_values.h"

#include "lumiq_ui/controls/common_button.h"
#include "lumiq_ui/icons/glyph.h"
#include "lumiq_ui/icons/glyph_icon.h"
#include "lumiq_ui/inputs/secret_text_form_field.h"
#include "lumiq_ui/theme/theme.h"
#include "lumiq_ui/theme/typography.h"

#include "toolkit/widgets/flex_components.h"
#include "toolkit/widgets/layout_components.h"
#include "toolkit/widgets/text_components.h"

namespace views::profiles {
namespace {

using models::ProxyField;
using models::ProxyFieldKind;
using records::Json;

// The secret inputs take keys and passwords of any scheme the core reads.
constexpr int kSecretMaxLength = 512;

// Missing and null values both give empty text, which callers treat as not set. Strings are taken
// out directly because dump would add quotes: the string abc shows as abc, not "abc". Other kinds
// fall through to their JSON text, so true shows as true.
QString valueText(const Json* value)
{
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return QString::fromStdString(value->get<std::string>());
    if (value->is_number_integer())
        return QString::number(value->get<std::int64_t>());
    return QString::fromStdString(value->dump());
}

// The text a typed value is stored as: a number for digits-only input, nothing for no text.
Json storedText(const QString& entered, bool digits)
{
    // Null stands for no value, so clearing an input does not store an empty string.
    if (entered.isEmpty())
        return nullptr;
    if (!digits)
        return entered.toStdString();
    bool number = false;
    const qlonglong parsed = entered.toLongLong(&number);
    // Digits become a JSON number, so 0443 is stored as 443. Digits too large for a qlonglong fail
    // to parse and give null, the same as empty text.
    return number ? Json(parsed) : Json();
}

// No result means the field is not required, and callers then fall back to the "Optional" text.
// The key must be spelled as proxyFormKey builds it, since it is looked up as a whole.
std::optional<QString> requiredHint(const ProxyFieldPage& page, const models::CustomProxy& proxy,
                                    const std::string& formKey)
{
    if (!models::requiredKeys(proxy).contains(formKey))
        return std::nullopt;
    return QString::fromStdString(page.words().required());
}

// The end of a row that leads on: its value, or a placeholder, and the chevron.
class PickerTrailing final : public toolkit::StatelessComponent {
public:
    PickerTrailing(QString text, bool placeholder)
        : m_text(std::move(text)), m_placeholder(placeholder)
    {}

    [[nodiscard]] toolkit::ComponentPtr build(toolkit::BuildContext& context) const override
    {
        toolkit::TextStyle style = lumiq::resolveTextStyle(lumiq::AppTextStyle::Body, context);
        // A placeholder differs from a real value by its muted colour alone.
        if (m_placeholder)
            style.color = toolkit::Color(lumiq::colorSchemeOf(context).onSurfaceVariant);
        toolkit::TextOptions line;
        line.maxLines = 1;
        line.overflow = toolkit::TextOverflow::Ellipsis;
        line.align = toolkit::TextAlign::End;
        toolkit::FlexOptions row;
        row.mainAxisSize = toolkit::MainAxisSize::Min;
        // The text is the flexible part, so a long value is cut with an ellipsis while the gap and
        // the chevron keep their size.
        return toolkit::Flex::row(
            {std::make_shared<toolkit::Flexible>(
                 std::make_shared<toolkit::Text>(m_text, style, line)),
             toolkit::ConstrainedBox::sized(4, std::nullopt),
             std::make_shared<lumiq::GlyphIcon>(lumiq::chevronForwardGlyph())},
            row);
    }

private:
    QString m_text;
    bool m_placeholder;
};

} // namespace

// The dot goes in only once there is something before it: the steps a and b give a.b, and a single
// step a stays a.
std::string proxyFormKey(ProxyField field)
{
    std::string key;
    for (const std::string_view step : models::pathOf(field)) {
        if (!key.empty())
            key += '.';
        key += step;
    }
    return key;
}

// The value only fills the input at first; typed text goes out through onChanged.
toolkit::ComponentPtr proxyTextRow(ProxyFieldPage& page, ProxyTextRowOptions options)
{
    const bool digits = options.digitsOnly;
    features::form::FormRowTextFieldOptions field;
    field.initialValue = options.value;
    field.hintText = options.hintText.value_or(QString::fromStdString(page.words().optional()));
    if (digits)
        field.keyboardType = Qt::ImhDigitsOnly;
    // Each branch applies the length limit. digitsOnly wins over policyName when both are set.
    field.inputFormatters = digits ? features::form::digitsFormatters(options.maxLength)
                            : options.policyName
                                ? features::form::policyNameFormatters(options.maxLength)
                                : features::form::maxLengthFormatters(options.maxLength);
    field.obscureText = options.obscureText;
    field.autocorrect = false;
    if (options.onChanged) {
        field.onChanged = std::move(options.onChanged);
    } else {
        // The key is copied, not moved, because the input's own key below still needs it. The
        // proxy is read when the text changes, so edits made to other fields since this build are
        // kept.
        field.onChanged = [&page, key = options.key, digits](const QString& entered) {
            page.update(page.edited().withValue(key, storedText(entered, digits)));
        };
    }
    // With the key port and generation 2 the input is keyed port-2. While the generation stays the
    // same, a rebuild keeps the input and what is typed in it; a new one makes a fresh input that
    // starts from the value.
    toolkit::ComponentPtr input = std::make_shared<features::form::FormRowTextField>(
        std::move(field),
        toolkit::Key::value(options.key + "-" + std::to_string(page.formGeneration())));
    // The input takes the width the suffix leaves over.
    if (options.suffix) {
        toolkit::FlexOptions line;
        line.mainAxisSize = toolkit::MainAxisSize::Max;
        input = toolkit::Flex::row(
            {toolkit::Flexible::expanded(std::move(input)), std::move(options.suffix)}, line);
    }
    return std::make_shared<features::form::FormRow>(
        std::move(options.title),
        features::form::FormRowOptions{.leading = std::move(options.leading),
                                       .trailing = std::move(input),
                                       .invalid = options.invalid});
}

// Adds the eye button to a text row and leaves storing to onChanged. The page remembers what is
// revealed under formKey, so two secrets sharing a key would open and close together.
toolkit::ComponentPtr proxySecretRow(ProxyFieldPage& page, const std::string& formKey,
                                     QString label, QString value, std::optional<QString> hintText,
                                     Leading leading, std::function<void(const QString&)> onChanged)
{
    const bool revealed = page.isRevealed(formKey);
    const l10n::AppLocalizations& words = page.words();
    // Icon and tooltip tell what a tap will do, not the present state: a revealed secret gets the
    // crossed eye and the words for hiding. The handler copies formKey, as the parameter is only a
    // reference.
    auto eye = std::make_shared<lumiq::IconButton>(lumiq::IconButtonOptions{
        .onPressed = [&page, formKey] { page.toggleRevealed(formKey); },
        .icon = std::make_shared<lumiq::GlyphIcon>(revealed ? lumiq::crossedEyeGlyph()
                                                            : lumiq::openEyeGlyph()),
        .tooltip = QString::fromStdString(revealed ? words.hidePassword() : words.showPassword()),
    });
    return proxyTextRow(page, {.key = formKey,
                               .maxLength = kSecretMaxLength,
                               .title = std::move(label),
                               .value = std::move(value),
                               .hintText = std::move(hintText),
                               .obscureText = !revealed,
                               .leading = std::move(leading),
                               .suffix = std::move(eye),
                               .onChanged = std::move(onChanged)});
}

toolkit::ComponentPtr proxyPickerRow(std::function<void()> onTap, QString label, QString valueText,
                                     bool placeholder, Leading leading)
{
    return std::make_shared<features::form::FormRow>(
        std::move(label),
        features::form::FormRowOptions{
            .leading = std::move(leading),
            .trailing = std::make_shared<PickerTrailing>(std::move(valueText), placeholder),
            .onPressed = std::move(onTap)});
}

namespace {

// Zero gets its own word; callers also pass count == 0 as the placeholder flag, so that word
// appears muted.
QString countText(const l10n::AppLocalizations& words, std::size_t count)
{
    return QString::fromStdString(count == 0 ? words.none() : words.itemsCount(count));
}

} // namespace

toolkit::ComponentPtr proxyListRow(ProxyFieldPage& page, const models::CustomProxy& proxy,
                                   int maxLength, std::vector<std::string> path, QString label,
                                   Leading leading)
{
    // These steps borrow from path, so the count is taken before path is moved into the tap
    // handler.
    const std::vector<std::string_view> steps(path.begin(), path.end());
    const std::size_t count = profiles::proxyFieldValues(proxy, steps).size();
    // The label is copied both for the handler and for the row. The order in which arguments are
    // evaluated is not fixed, so moving it into one could leave the other empty.
    return proxyPickerRow([&page, label, path = std::move(path),
                           maxLength] { page.openValues(label, path, maxLength); },
                          label, countText(page.words(), count), count == 0, std::move(leading));
}

toolkit::ComponentPtr proxyMapRow(ProxyFieldPage& page, const models::CustomProxy& proxy,
                                  ProxyField field, Leading leading, QString label)
{
    // Counts the same map field value that the entries page lists, so the number matches its rows.
    const std::size_t count = models::mapFieldValue(proxy, field).size();
    return proxyPickerRow([&page, label, field] { page.openEntries(label, field); }, label,
                          countText(page.words(), count), count == 0, std::move(leading));
}

// The label, form key, value and required hint are worked out once for all kinds, then the kind
// picks the row. The value pointer may be null and is used only during this call; handlers capture
// the field instead.
toolkit::ComponentPtr proxyFieldRow(ProxyFieldPage& page, const models::CustomProxy& proxy,
                                    ProxyField field, Leading leading)
{
    const l10n::AppLocalizations& words = page.words();
    const QString label = QString::fromStdString(profiles::proxyFieldLabel(field, words));
    const std::string formKey = proxyFormKey(field);
    const Json* value = proxy.fieldValue(field);
    const std::optional<QString> required = requiredHint(page, proxy, formKey);
    // Makes the change handler for text and secret inputs. It writes through the field rather than
    // through proxyTextRow's default, which stores under a key at the top level and would not suit
    // a nested path.
    const auto store = [&page, field](bool digits) {
        return [&page, field, digits](const QString& entered) {
            page.update(models::withFieldValue(page.edited(), field, storedText(entered, digits)));
        };
    };
    switch (models::kindOf(field)) {
    case ProxyFieldKind::Text:
    case ProxyFieldKind::Number: {
        const bool digits = models::kindOf(field) == ProxyFieldKind::Number;
        // For the fields named below a sample of the format replaces the hint, even when the field
        // is required. With no hint at all, proxyTextRow shows "Optional".
        std::optional<QString> hint = required;
        if (field == ProxyField::Up || field == ProxyField::Down)
            hint = QStringLiteral("100 Mbps");
        else if (field == ProxyField::Ports)
            hint = QStringLiteral("443,8000-9000");
        else if (field == ProxyField::HttpMethod)
            hint = QStringLiteral("GET");
        return proxyTextRow(page, {.key = formKey,
                                   .maxLength = profiles::proxyFieldMaxLength(field),
                                   .title = label,
                                   .value = valueText(value),
                                   .hintText = std::move(hint),
                                   .digitsOnly = digits,
                                   .leading = std::move(leading),
                                   .onChanged = store(digits)});
    }
    case ProxyFieldKind::Secret:
        return proxySecretRow(page, formKey, label, valueText(value), required, std::move(leading),
                              store(false));
    case ProxyFieldKind::Toggle: {
        // Missing, null and non-boolean values all show as off. The type is checked before get,
        // which throws on a mismatch; the text "true" is thus off as well.
        const bool on = value && value->is_boolean() && value->get<bool>();
        // Goes through setFieldValue rather than update, because a switch can make other fields
        // applicable that the page then has to show.
        return features::form::FormRow::toggle(
            label, on, [&page, field](bool to) { page.setFieldValue(field, to); },
            std::move(leading));
    }
    case ProxyFieldKind::Choice: {
        const QString text = valueText(value);
        const bool placeholder = text.isEmpty();
        // A set value comes first, then the required hint, then "Optional". The last two count as
        // placeholders.
        const QString shown =
            !placeholder ? text : required.value_or(QString::fromStdString(words.optional()));
        return proxyPickerRow([&page, field] { page.openChoice(field); }, label, shown, placeholder,
                              std::move(leading));
    }
    case ProxyFieldKind::List: {
        std::vector<std::string> path(models::pathOf(field).begin(), models::pathOf(field).end());
        return proxyListRow(page, proxy, profiles::proxyFieldMaxLength(field), std::move(path),
                            label, std::move(leading));
    }
    case ProxyFieldKind::Map:
        return proxyMapRow(page, proxy, field, std::move(leading), label);
    }
    // Each case above returns, so this is reached only for a kind that has none; a new kind needs
    // its own case to get a row.
    return nullptr;
}

} // namespace views::profiles
