#pragma once

#include <exception>
#include <string>

namespace toolkit {

// Reports a failure that no caller can handle (an asset that will not load, a callback that
// threw during a frame) under the name of the library it happened in, with the stack of the
// call. It goes to the state layer's failure sink, so the application logs it the same way as
// every unawaited failure.
void reportError(std::string library, std::exception_ptr error);

} // namespace toolkit
