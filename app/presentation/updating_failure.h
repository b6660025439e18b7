#pragma once

#include "app/models/common/stored_item.h"

#include <QCoroTask>

#include <optional>
#include <string>

namespace presentation {

class Dialogs;

// Runs the task; its failure, worded as the dialogs word failures, under `label`, for the
// summary shown once a batch of updates has ended. None when it succeeded.
QCoro::Task<std::optional<models::UpdatingMessage>>
updatingFailureOf(std::string label, QCoro::Task<void> task, const Dialogs& dialogs);

} // namespace presentation
