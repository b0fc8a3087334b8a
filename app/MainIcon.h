#pragma once

#include <QIcon>

// The application's icon: a 32 by 32 image in 16 colours, built into the program.
QIcon MainIcon();
