/*
 * Builds the report's WordprocessingML body as strings and passes it, with the picture, to
 * WriteDocxPackage. Everything but the title sits in one bordered table on a ten-column grid, and
 * Row gives each cell an equal share of that grid by the row's cell count. The drawing XML and the
 * media entry must both use kPictureId, or the image reference does not resolve.
 */
#include "core/reports/report_docx.h"

#include <string_view>

#include "core/reports/docx_package.h"

namespace joltscope {
namespace {

// The table's grid has ten columns, so rows of one, two and five cells share it.
constexpr int kGridColumns = 10;
// Ten columns of 960 twips make 9600 twips.
constexpr int kGridColumnTwips = 960; // the text width of an A4 page with 2 cm margins
// Drawing sizes are in EMU, 914400 to the inch.
constexpr long long kEmuPerInch = 914400;
// The picture spans the text width, 6.6 inches; its height keeps its proportions.
constexpr long long kPictureWidthEmu = kEmuPerInch * 66 / 10;

constexpr std::string_view kPictureId = "rIdWaves";

// xml:space="preserve" keeps the text's leading and trailing spaces.
std::string Run(const std::string& text) {
    return R"(<w:r><w:t xml:space="preserve">)" + XmlEscaped(text) + "</w:t></w:r>";
}

// The width in twips is gridSpan times the column width, so span 5 gives 4800. An empty text still
// gets its paragraph, since a table cell must hold one.
std::string Cell(const std::string& text, int gridSpan) {
    return "<w:tc><w:tcPr><w:tcW w:w=\"" + std::to_string(gridSpan * kGridColumnTwips) +
           R"(" w:type="dxa"/><w:gridSpan w:val=")" + std::to_string(gridSpan) +
           "\"/></w:tcPr><w:p>" + (text.empty() ? "" : Run(text)) + "</w:p></w:tc>";
}

std::string Row(const std::vector<std::string>& cells) {
    // Each cell gets an integer share of the ten columns: two cells span 5 each, five cells span 2
    // each, and one cell spans all 10.
    const int span = kGridColumns / static_cast<int>(cells.size());
    std::string xml = "<w:tr>";
    for (const std::string& cell : cells) {
        xml += Cell(cell, span);
    }
    return xml + "</w:tr>";
}

std::vector<ShockRow> ShockRowsWithTitles(const ReportShocks& shocks) {
    // The title row comes first, then the largest shocks in the order ReportShocks holds them.
    std::vector<ShockRow> rows{shocks.titles};
    rows.insert(rows.end(), shocks.largest.begin(), shocks.largest.end());
    return rows;
}

std::string Table(const ReportContent& report) {
    std::string xml = R"(<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>)";
    for (const char* side : {"top", "left", "bottom", "right", "insideH", "insideV"}) {
        xml += std::string("<w:") + side +
               R"( w:val="single" w:sz="4" w:space="0" w:color="000000"/>)";
    }
    xml += "</w:tblBorders></w:tblPr><w:tblGrid>";
    for (int column = 0; column < kGridColumns; ++column) {
        xml += "<w:gridCol w:w=\"" + std::to_string(kGridColumnTwips) + "\"/>";
    }
    xml += "</w:tblGrid>";
    for (const auto& line : report.lines) {
        // Each report line collapses its four texts into two "label:value" cells.
        xml += Row({line[0] + ":" + line[1], line[2] + ":" + line[3]});
    }
    xml += Row({""});
    for (const auto& row : report.channels) {
        xml += Row(std::vector<std::string>(row.begin(), row.end()));
    }
    xml += Row({""});
    const auto& summary = report.shocks.summary;
    xml += Row({summary[0] + ":" + summary[1], summary[2] + ":" + summary[3]});
    // Time and peak in the two halves; the clipped mark follows the peak.
    for (const ShockRow& shock : ShockRowsWithTitles(report.shocks)) {
        // The peak and the mark are joined by a space; without a mark the peak stands alone.
        xml += Row({shock[0], shock[2].empty() ? shock[1] : shock[1] + " " + shock[2]});
    }
    return xml + "</w:tbl>";
}

std::string TitleParagraphs(const std::string& title) {
    // The run properties inside pPr size the paragraph mark, so the empty paragraphs below are as
    // tall as the 15-point title (w:sz counts half-points, so 30 means 15).
    constexpr std::string_view properties =
        R"(<w:pPr><w:jc w:val="center"/><w:rPr><w:rFonts w:ascii="宋体" w:hAnsi="宋体" w:eastAsia="宋体" w:hint="eastAsia"/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr></w:pPr>)";
    constexpr std::string_view runProperties =
        R"(<w:rPr><w:rFonts w:ascii="宋体" w:hAnsi="宋体" w:eastAsia="宋体" w:hint="eastAsia"/><w:sz w:val="30"/><w:szCs w:val="30"/></w:rPr>)";
    std::string xml = "<w:p>" + std::string(properties) + "<w:r>" + std::string(runProperties) +
                      R"(<w:t xml:space="preserve">)" + XmlEscaped(title) + "</w:t></w:r></w:p>";
    // The two line feeds after the title.
    for (int i = 0; i < 2; ++i) {
        xml += "<w:p>" + std::string(properties) + "</w:p>";
    }
    return xml;
}

std::string PictureParagraph(const ReportPicture& picture) {
    const long long width = kPictureWidthEmu;
    // The height keeps the picture's proportions: a 700 × 500 picture gives 6035040 × 500 / 700 =
    // 4310742 EMU. The product exceeds 32 bits, hence long long. A zero width gives a height of
    // zero instead of dividing by zero.
    const long long height =
        picture.widthPixels > 0 ? width * picture.heightPixels / picture.widthPixels : 0;
    const std::string extent =
        "cx=\"" + std::to_string(width) + "\" cy=\"" + std::to_string(height) + "\"";
    // The extent appears twice, in wp:extent and in a:ext, with the same values.
    return "<w:p><w:r><w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\">"
           "<wp:extent " +
           extent +
           "/><wp:docPr id=\"1\" name=\"Waves\"/>"
           "<wp:cNvGraphicFramePr><a:graphicFrameLocks "
           "noChangeAspect=\"1\"/></wp:cNvGraphicFramePr>"
           "<a:graphic><a:graphicData "
           "uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
           "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" "
           "name=\"waves.png\"/><pic:cNvPicPr/></pic:nvPicPr>"
           "<pic:blipFill><a:blip r:embed=\"" +
           std::string(kPictureId) +
           "\"/>"
           "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
           "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " +
           extent +
           "/></a:xfrm>"
           "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
           "</a:graphicData></a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

} // namespace

std::string ReportDocumentBody(const ReportContent& report, const ReportPicture& picture) {
    std::string body = TitleParagraphs(report.title) + Table(report);
    // This is the same test as in WriteReportDocx, so the drawing is present exactly when the
    // image part and its relationship are.
    if (!picture.pngBytes.empty()) {
        body += PictureParagraph(picture);
    }
    return body;
}

std::string WriteReportDocx(const std::filesystem::path& target, const ReportContent& report,
                            const ReportPicture& picture) {
    std::vector<DocxMedia> media;
    if (!picture.pngBytes.empty()) {
        media.push_back({std::string(kPictureId), "waves.png", picture.pngBytes});
    }
    return WriteDocxPackage(target, ReportDocumentBody(report, picture), media);
}

} // namespace joltscope
