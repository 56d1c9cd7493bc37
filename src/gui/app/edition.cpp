/*
 * Keeps the edition in a file-level variable, English until SetEdition runs, and maps it to a code
 * page: GBK for Chinese, Windows-1252 otherwise.
 */
#include "gui/app/edition.h"

namespace joltscope {
namespace {
Edition currentEdition = Edition::English;
} // namespace

Edition CurrentEdition() {
    return currentEdition;
}

void SetEdition(Edition edition) {
    currentEdition = edition;
}

CodePage EditionCodePage() {
    return currentEdition == Edition::SimplifiedChinese ? CodePage::Gbk : CodePage::Windows1252;
}

} // namespace joltscope
