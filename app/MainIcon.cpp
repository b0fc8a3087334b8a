#include "app/MainIcon.h"

#include <QPixmap>

#include "MainIcon.xpm"

QIcon MainIcon() {
    QIcon icon{QPixmap(MainIconXpm)};
    icon.addPixmap(QPixmap(MainIcon2xXpm));  // the same image for screens of twice the density
    return icon;
}
