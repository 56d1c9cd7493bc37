// Headless runs (--screenshot): once the main window is shown and laid out, its picture is
// saved and the program quits.
#pragma once

#include <QString>

class QWidget;

namespace joltscope {

// Quits with exit code 0 after saving, 1 when the picture cannot be written.
void ScheduleScreenshot(QWidget& window, const QString& path);

} // namespace joltscope
