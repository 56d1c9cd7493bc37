// The six transport texts of the device settings window: shown from a recorder's record, and
// read back from the edits into the record's fixed-width fields.
#pragma once

#include <QString>

#include "core/common/code_page.h"
#include "core/device/device_records.h"

namespace Ui {
class TForm_DeviceSet;
}

namespace joltscope {

void ShowTransportInfo(Ui::TForm_DeviceSet& ui, const TransportInfo& transport, CodePage codePage);

// Fills transport from the edits. A text that does not fit its field in the code page, or has
// characters the code page lacks, is not cut or changed: the result then says which one it is.
QString ReadTransportInfo(const Ui::TForm_DeviceSet& ui, CodePage codePage,
                          TransportInfo& transport);

} // namespace joltscope
