#pragma once

// The kit's list views and what screens drive them with.
#include "lumiq_ui/sliver_list/list_controller.h"
