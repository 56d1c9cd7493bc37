// Finds a window's control by its object name; a missing control ends the test run loudly.
#pragma once

#include <QLatin1String>
#include <QObject>
#include <QtGlobal>

namespace joltscope::testing {

template <class Widget> Widget& Control(const QObject& window, const char* name) {
    auto* control = window.findChild<Widget*>(QLatin1String(name));
    if (control == nullptr) {
        qFatal("no %s named %s", Widget::staticMetaObject.className(), name);
    }
    return *control;
}

} // namespace joltscope::testing
