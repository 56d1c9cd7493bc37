// The program's QApplication: no exception ends the program from inside an event handler.
#pragma once

#include <QApplication>
#include <QString>

#include <functional>

namespace joltscope {

class CApplication : public QApplication {
    Q_OBJECT

public:
    CApplication(int& argc, char** argv);

    // An exception that escapes a handler is shown in an error box and the event loop goes on.
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs the start of the program (window creation and the event loop). An exception that
    // escapes it is shown in an error box and the program ends with exit code 1.
    static int RunShowingFailure(const std::function<int()>& program);

    static void ShowException(const QString& message);
};

} // namespace joltscope
