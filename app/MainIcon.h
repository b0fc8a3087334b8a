#pragma once

#include "platform/Icon.h"

// The application's icon: a 32 by 32 image in 16 colours, built into the program,
// with the same drawn at 64 by 64 for screens of twice the density.
forms::TIcon MainIcon();
