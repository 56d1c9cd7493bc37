// Looks at the next modal window that opens, from inside its own event loop, and closes it.
// Message boxes and file dialogs are better answered with ModalAnswerer.
#pragma once

#include <functional>

class QWidget;

namespace joltscope::testing {

// Calls `inspect` with the next modal window once it is shown, then closes it.
void WhenModalOpens(std::function<void(QWidget& modal)> inspect);

} // namespace joltscope::testing
