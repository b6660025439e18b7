#pragma once

#include <QString>

namespace core {

// Makes ready the folder that is to hold the pipe at `socketPath`: made if missing, and then
// this account's alone (a real folder of this account that no one else may write), so that no
// other account can put a socket in the application's place. Throws std::runtime_error when it
// cannot be made so. Pipes without a folder (Windows) need nothing.
void preparePipeFolder(const QString& socketPath);

} // namespace core
