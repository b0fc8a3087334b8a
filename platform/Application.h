#pragma once

// The layer's application part, from the backend this build was configured with:
// Win32 when building for Windows, Qt everywhere else.
#if defined(FORMS_WIN32)
#include "platform/win32/Application.h"
#else
#include "platform/qt/Application.h"
#endif
