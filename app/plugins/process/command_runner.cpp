/*
 * Gives the abstract runner's virtual destructor its out-of-line definition.
 */
#include "app/plugins/process/command_runner.h"

namespace plugins {

CommandRunner::~CommandRunner() = default;

} // namespace plugins
