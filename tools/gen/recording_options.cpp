/*
 * Provides the two built-in sets of transport texts and the switch to the Chinese edition. That
 * switch sets the GBK code page together with the Chinese texts, so that the texts can be encoded
 * in the header.
 */
#include "gen/recording_options.h"

namespace joltscope::gen {

TransportTexts EnglishTransportTexts() {
    return {"Box truck",
            "HB-JS 417",
            "Glassware",
            "Northgate logistics centre",
            "Riverside distribution hub",
            "K. Lindqvist"};
}

TransportTexts ChineseTransportTexts() {
    return {"厢式货车", "沪A·D4172", "玻璃器皿", "上海市浦东新区物流园", "北京市朝阳区配送中心",
            "王建国"};
}

void UseChineseTexts(RecordingOptions& options) {
    options.codePage = CodePage::Gbk;
    options.transport = ChineseTransportTexts();
}

} // namespace joltscope::gen
