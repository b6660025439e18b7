#pragma once

// The application icon, used for the window class.
#define IDI_APP_ICON 101
