#pragma once

#include <QString>

namespace core {

// Makes ready the folder that is to hold the pipe at `socketPath`: made if missing, and then
// this account's alone (a real folder of this account with mode 0700), so that no other account
// can put a socket in the application's place. An existing folder with another mode is closed
// only inside a folder of this account's alone; where other accounts may write beside it (the
// shared fallback in /tmp) it is refused, as is a link or a folder of another account. Throws a
// "pipe_folder_refused" failure when it cannot be made so. Pipes without a folder (Windows) need
// nothing.
void preparePipeFolder(const QString& socketPath);

// Removes from `folder` the core pipes that runs which ended abnormally left behind: sockets
// of this account, named as core pipes, that no process listens on. Nothing connects to them,
// since a running instance takes the first connection to its pipe for its core's. Links, other
// names, other kinds of file and other accounts' files stay, and so does everything when the
// folder is not this account's alone or the kernel does not say what listens. Returns how many
// were removed. Pipes without a folder (Windows) leave nothing behind.
int removeAbandonedPipes(const QString& folder);

} // namespace core
