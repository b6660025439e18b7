#pragma once

#include <QCoroTask>

namespace reactive {
class Container;
}

namespace views::dashboard {

// What a press on the update's card or button does: it asks first, since one answer may stop a
// long download and the other closes the program to run an elevated installer. Confirmed, a
// ready update is installed and a download stopped; declined or dismissed, nothing changes.
// The container outlives every screen that asks.
QCoro::Task<void> confirmUpdateStatusPress(reactive::Container& container);

} // namespace views::dashboard
