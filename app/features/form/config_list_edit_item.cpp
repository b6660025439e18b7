/*
 * Builds the settings row of a text list together with the editor page it opens. The page gets a
 * copy of the current entries, so editing leaves the stored list alone. When the page closes, its
 * result comes back through the row's onChanged, which passes a changed list to the writer.
 */
#include "app/features/form/config_list_edit_item.h"

#include "app/features/form/collection_edit_view.h"
#include "app/ui/list_item.h"

#include "toolkit/widgets/text_components.h"

#include <any>

namespace features::form {

toolkit::ComponentPtr ConfigListEditItem::buildRow(toolkit::BuildContext&,
                                                   const l10n::AppLocalizations& words,
                                                   const TextList& value) const
{
    std::string subtitle;
    if (m_list.subtitle)
        subtitle = m_list.subtitle(words, value);
    else
        subtitle = value.empty() ? words.none() : words.itemsCount(value.size());
    ItemValidator validator;
    // The wrapper owns copies of the check and the messages, because the page can use it after
    // this build has returned. With no check set, the validator stays empty.
    if (m_list.itemValidator)
        validator = [check = m_list.itemValidator, words](const std::string& entry) {
            return check(entry, words);
        };
    std::optional<QString> description;
    if (m_list.description)
        description = QString::fromStdString(m_list.description(words));
    auto editor =
        std::make_shared<ListEditView>(ListEditViewOptions{.title = titleText(words),
                                                           .description = std::move(description),
                                                           .items = value,
                                                           .itemMaxLength = m_list.itemMaxLength,
                                                           .itemValidator = std::move(validator),
                                                           .dialogs = m_list.dialogs,
                                                           .quickEditor = m_list.quickEditor});
    return ui::ListItem::open(
        std::make_shared<toolkit::Text>(titleText(words)), std::move(editor),
        {.subtitle = std::make_shared<toolkit::Text>(QString::fromStdString(subtitle)),
         .trailing = m_list.removeButton,
         .onChanged = [write = writer(), value](const toolkit::RouteResult& result) {
             // Closing without a result gives null here, and the pointer form of any_cast gives
             // null instead of throwing on another type. Order counts as a change: {a, b} turned
             // into {b, a} is written.
             const auto* edited = result ? std::any_cast<TextList>(&*result) : nullptr;
             if (edited && *edited != value)
                 write(*edited);
         }});
}

} // namespace features::form
