// Headless pictures of the device part (--screenshot-device): once the recorders are found
// and the first one is read, the main window on its recorder list, then the device settings
// window on each of its four pages; then the program quits.
#pragma once

#include <QString>

class QWidget;

namespace joltscope {

// Quits with exit code 0 after saving, 1 when a picture cannot be written or the window
// is not there.
void ScheduleDeviceScreenshots(QWidget& mainWindow, const QString& folder);

} // namespace joltscope
