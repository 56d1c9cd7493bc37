// Opening a recording: the file is decoded on a worker thread while the reading tip shows on
// the UI thread; the decoded recording is handed back to the UI thread only when whole.
#pragma once

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "core/recordings/file_design.h"

namespace joltscope {

class TForm_FileTip;
class WaveTrace;
struct ChartSeries;

// A recording that opened, with what was prepared for drawing it.
struct LoadedRecording {
    QString path;
    FileDesign design;
    // The acceleration waves in time order, built by the preparation step.
    std::shared_ptr<const WaveTrace> waves;
    // The points of the other charts, built by the preparation step.
    std::shared_ptr<ChartSeries> chartSeries;
    std::chrono::duration<double> decodeTime{}; // OpenFile alone, on the worker
    std::chrono::duration<double> prepareTime{};
};

// Runs on the worker after a successful decode, to do the heavy part of drawing off the UI
// thread.
using PrepareRecording = std::function<void(LoadedRecording& recording)>;

// Reads `path` on a worker thread while `tip` shows modally, and returns the recording. When
// the file is refused, the tip says so and stays until the user closes it; the result is then
// empty. The tip is back in its reading state when this returns.
std::unique_ptr<LoadedRecording> ReadRecording(const QString& path, TForm_FileTip& tip,
                                               const PrepareRecording& prepare = {});

} // namespace joltscope
