#pragma once

#include "app/features/form/config_list_edit_item.h"
#include "app/features/settings_rows/collection_editors.h"

namespace views::network {

// The domains the system proxy leaves alone, edited in the list editor; entries of at most 512
// characters.
class BypassDomainItem final : public features::form::ConfigListEditItem {
public:
    BypassDomainItem(reactive::Container& container,
                     const features::settings_rows::CollectionEditors& editors);
};

} // namespace views::network
