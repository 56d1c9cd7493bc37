// Start of both editions; JOLTSCOPE_EDITION names the edition this executable is.
#include <QApplication>
#include <QMainWindow>

#include "gui/app/edition.h"

int main(int argc, char* argv[]) {
    joltscope::SetEdition(joltscope::Edition::JOLTSCOPE_EDITION);
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Joltscope"));
    window.show();
    return application.exec();
}
