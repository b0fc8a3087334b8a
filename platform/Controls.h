#pragma once

// The layer's controls part, from the backend this build was configured with:
// Win32 when building for Windows, Qt everywhere else.
#if defined(FORMS_WIN32)
#include "platform/win32/Controls.h"
#else
#include "platform/qt/Controls.h"
#endif
