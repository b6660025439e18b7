#pragma once

#include "app/common/network/script_update.h"
#include "app/models/common/stored_item.h"

#include <QCoroTask>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace database {
class IconSets;
}

namespace network {
class Request;
}

namespace l10n {
class AppLocalizations;
}

namespace providers {

struct IconSetsActionPorts {
    database::IconSets& store;
    network::Request& request;
    // What a set without a name of its own is called, and a document that is no set refused in.
    const l10n::AppLocalizations& words;
    std::function<std::int64_t()> newId;
    network::Clock now = models::DateTime::now;
};

// Adds and updates icon sets from the documents at their URLs. A download or parse failure
// leaves the stored sets as they were. Lives as long as the program.
class IconSetsAction final {
public:
    explicit IconSetsAction(IconSetsActionPorts ports);
    IconSetsAction(const IconSetsAction&) = delete;
    IconSetsAction& operator=(const IconSetsAction&) = delete;

    // A URL that is already stored updates that set, renamed only when a name is given.
    QCoro::Task<models::IconSet> addIconSet(std::string url, std::string name);
    // A set that was deleted or moved to another URL while its document downloaded is left
    // alone and answered as it is now.
    QCoro::Task<models::IconSet> updateIconSet(models::IconSet iconSet);

    // A new local set of the document's text, named by the document, else after the file name
    // cut before its first dot; a text that is no icon set stores nothing.
    models::IconSet importIconSetText(const std::string& text, const std::string& fileName);
    void putIconSet(const models::IconSet& iconSet);
    void removeIconSet(std::int64_t id);
    void orderIconSets(std::size_t from, std::size_t to);

private:
    [[nodiscard]] std::optional<models::IconSet> storedById(std::int64_t id) const;

    IconSetsActionPorts m_ports;
};

} // namespace providers
