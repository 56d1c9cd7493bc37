// The report's wave picture: the all-waves chart drawn into a picture in memory, as the user
// sees it (the same time and value ranges, the same channels), at the size it takes on paper.
#pragma once

#include <QPixmap>

#include <vector>

class QCustomPlot;

namespace joltscope {

class FileDesign;

// 700 × 500 screen pixels, the picture's box on the printed page, drawn at twice the pixels
// so it stays sharp on paper.
QPixmap CaptureAllWaves(QCustomPlot& allWavesChart);

// The same chart made afresh for a recording, showing all of it, without a window.
QPixmap DrawAllWaves(const FileDesign& recording);

// The picture as PNG bytes, for documents that embed it.
std::vector<std::uint8_t> PngBytes(const QPixmap& picture);

} // namespace joltscope
