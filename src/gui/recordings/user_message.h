// The program's message box: modal, an icon for its kind, the buttons OK and Cancel.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace joltscope {

// Shows text and waits; true when the user answered OK.
bool ShowUserMessage(QWidget* parent, QMessageBox::Icon kind, const QString& text);

} // namespace joltscope
