#pragma once

#include "app/xboard/storage/xboard_database.h"

#include "reactive/provider.h"

#include <memory>

namespace xbpanel {

// The panel's ownership index in the data folder, with its queue of profile changes, for the
// whole run. The database closes when the holder goes; tests override it with one of their own.
extern const reactive::Provider<std::shared_ptr<XboardDatabase>> xboardDatabaseProvider;

} // namespace xbpanel
