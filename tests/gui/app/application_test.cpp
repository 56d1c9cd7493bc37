// Exceptions at the edge of the program: in an event handler they are shown and the program
// goes on; during start-up they are shown and the program ends with a failure code.
#include <QPushButton>
#include <QTest>

#include <stdexcept>

#include "gui/app/application.h"
#include "support/modal_answerer.h"

using joltscope::CApplication;
using joltscope::testing::ModalAnswerer;

// Runs under the program's own CApplication, built in main below, so exceptions thrown by slots
// meet the program's handling.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void exceptionInHandlerIsShownAndTheProgramGoesOn_data();
    void exceptionInHandlerIsShownAndTheProgramGoesOn();
    void exceptionDuringStartIsShownAndEndsWithFailure();
    void startWithoutExceptionReturnsItsExitCode();
};

// Two rows: a std::runtime_error must show its message text, while a thrown int, which carries no
// message, must show an empty text; both must show the critical icon.
void ApplicationTest::exceptionInHandlerIsShownAndTheProgramGoesOn_data() {
    QTest::addColumn<bool>("standardException");
    QTest::addColumn<QString>("shownText");
    QTest::newRow("standard exception shows its message") << true << "card reader gone";
    QTest::newRow("other exception shows no message") << false << "";
}

void ApplicationTest::exceptionInHandlerIsShownAndTheProgramGoesOn() {
    QFETCH(bool, standardException);
    QFETCH(QString, shownText);

    QPushButton button(QStringLiteral("Throw"));
    int clicks = 0;
    // Only the first click throws. The second returns normally and only counts, so clicks reaching
    // 2 shows the event loop survived the exception.
    connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1) {
            if (standardException) {
                throw std::runtime_error("card reader gone");
            }
            throw 42;
        }
    });
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    // Answers the critical box with Ok before the click; otherwise the modal box would block
    // mouseClick.
    ModalAnswerer answerer;
    answerer.AnswerMessage(QMessageBox::Ok);
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(answerer.messages(), QStringList{shownText});
    QCOMPARE(answerer.icons(), QList<QMessageBox::Icon>{QMessageBox::Critical});

    // The event loop and the button still work after the exception.
    QTest::mouseClick(&button, Qt::LeftButton);
    QCOMPARE(clicks, 2);
}

void ApplicationTest::exceptionDuringStartIsShownAndEndsWithFailure() {
    ModalAnswerer answerer;
    answerer.AnswerMessage(QMessageBox::Ok);
    // A start-up callable that throws must give exit code 1 and have its message shown.
    const int exitCode = CApplication::RunShowingFailure(
        []() -> int { throw std::runtime_error("cannot create the main window"); });
    QCOMPARE(exitCode, 1);
    QCOMPARE(answerer.messages(), QStringList{"cannot create the main window"});
}

void ApplicationTest::startWithoutExceptionReturnsItsExitCode() {
    // Without an exception, the callable's own return value comes back unchanged, 0 and 3 alike.
    QCOMPARE(CApplication::RunShowingFailure([] { return 0; }), 0);
    QCOMPARE(CApplication::RunShowingFailure([] { return 3; }), 3);
}

// Uses a CApplication instead of QTEST_MAIN's default application, so the handler test exercises
// the program's own exception handling.
int main(int argc, char* argv[]) {
    CApplication application(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
