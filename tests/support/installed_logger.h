#pragma once

#include "app/common/common_print.h"
#include "app/common/installation.h"

namespace test_support {

// A logger installed for the test's life, as the composition root installs the program's: what
// the test logs reaches the sink it gives. Declare it before whatever may log while it ends.
struct InstalledLogger {
    common::CommonPrint logger;
    common::Installation<common::CommonPrint> installation{logger};
};

} // namespace test_support
