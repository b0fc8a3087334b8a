#include "MainIcon.h"

#include <QPixmap>

#include "MainIcon.xpm"

QIcon MainIcon() { return QIcon(QPixmap(MainIconXpm)); }
