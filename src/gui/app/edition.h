// The edition of the program (English or Simplified Chinese) is fixed by the executable
// that was built; main() sets it once at start and nothing changes it afterwards.
#pragma once

#include "core/common/code_page.h"

namespace joltscope {

enum class Edition { English, SimplifiedChinese };

Edition CurrentEdition();
void SetEdition(Edition edition);

// Code page of the fixed-width texts of recordings and of the recorder in this edition.
CodePage EditionCodePage();

} // namespace joltscope
