// Headless runs (--screenshot, --screenshot-tabs): once the main window is shown and laid out,
// its picture is saved and the program quits.
#pragma once

#include <QString>

class QTabWidget;
class QWidget;

namespace joltscope {

// Quits with exit code 0 after saving, 1 when the picture cannot be written.
void ScheduleScreenshot(QWidget& window, const QString& path);

// The same with the window on each tab of `tabs` in turn, saved as tab0-NAME.png, tab1-NAME.png
// … in `folder` (NAME: the tab page's object name).
void ScheduleTabScreenshots(QWidget& window, QTabWidget& tabs, const QString& folder);

} // namespace joltscope
