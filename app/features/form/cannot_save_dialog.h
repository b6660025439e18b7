#pragma once

#include <QCoroTask>

#include <string>

namespace presentation {
class Dialogs;
}

namespace features::form {

// Tells why an editor refuses to save: a message dialog titled "Can't save" with the text.
QCoro::Task<void> showCannotSaveDialog(presentation::Dialogs& dialogs, std::string text);

} // namespace features::form
