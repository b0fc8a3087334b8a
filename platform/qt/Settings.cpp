#include "platform/Settings.h"

#include <QCoreApplication>
#include <QSettings>

namespace forms {

namespace {

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

QSettings Store() {
    const QString program = QCoreApplication::applicationName();
    return QSettings(QSettings::IniFormat, QSettings::UserScope, program, program);
}

}  // namespace

int ReadSetting(std::string_view name, int byDefault, int least, int most) {
    const QSettings store = Store();
    if (store.status() != QSettings::NoError) return byDefault;
    bool whole = false;
    const int value = store.value(Key(name)).toString().trimmed().toInt(&whole);
    return whole && value >= least && value <= most ? value : byDefault;
}

void WriteSetting(std::string_view name, int value) {
    QSettings store = Store();
    store.setValue(Key(name), value);
    store.sync();  // a failure is in store.status(), and dropped
}

}  // namespace forms
