#include "gui/display/data_list_columns.h"

namespace joltscope {

QStringList DataListColumns::Titles() {
    // The acceleration titles end in a blank, as the exported data list shows them.
    return {tr("Time"),        tr("X "),       tr("Y "),     tr("Z "),
            tr("Temperature"), tr("Huminity"), tr("Trigger")};
}

} // namespace joltscope
