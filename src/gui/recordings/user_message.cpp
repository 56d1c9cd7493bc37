/*
 * One modal box with OK and Cancel serves warnings, notices and yes-or-no questions alike.
 */
#include "gui/recordings/user_message.h"

namespace joltscope {

bool ShowUserMessage(QWidget* parent, QMessageBox::Icon kind, const QString& text) {
    QMessageBox box(kind, QStringLiteral("Joltscope"), text, QMessageBox::Ok | QMessageBox::Cancel,
                    parent);
    box.setObjectName(QStringLiteral("UserMessage"));
    // Cancel, Escape and closing the box all give false.
    return box.exec() == QMessageBox::Ok;
}

} // namespace joltscope
