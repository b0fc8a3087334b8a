/*
 * Hands both compiled-in XPM images over as one icon, smaller first.
 */
#include "app/MainIcon.h"

#include "MainIcon.xpm"

forms::TIcon MainIcon() { return {{MainIconXpm, MainIcon2xXpm}}; }
