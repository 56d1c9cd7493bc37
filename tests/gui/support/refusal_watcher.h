// Closes the reading tip once it says the file was refused, keeping what it said, so a test
// can open a file that is not a recording and go on.
#pragma once

#include <QStringList>
#include <QTimer>

#include "gui/recordings/tform_filetip.h"

namespace joltscope::testing {

class RefusalWatcher {
public:
    explicit RefusalWatcher(TForm_FileTip& tip) {
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, &tip] {
            if (tip.isVisible() && !tip.IsReading()) {
                texts_ = {tip.Text(), tip.Reason()};
                tip.close();
            }
        });
        timer_.start(5);
    }
    // The tip's text and the reason it gave.
    const QStringList& texts() const { return texts_; }

private:
    QTimer timer_;
    QStringList texts_;
};

} // namespace joltscope::testing
