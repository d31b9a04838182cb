#include "tests/support/pdf_reader.h"

#include <algorithm>
#include <cstdio>

#include "util/text/mbcs.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

PdfRun ReadRun(const std::string& line, double pageHeight, bool colored) {
    char face[16] = "";
    double size = 0, spacing = 0, x = 0, y = 0;
    std::sscanf(line.c_str(), "BT /%15s %lf Tf %lf Tc %lf %lf", face, &size, &spacing, &x, &y);
    std::string text;
    for (std::size_t at = line.find('<') + 1; line[at] != '>'; at += 2) {
        text += static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
    }
    double right = x + text.size() * size / 2 - spacing;
    for (std::string_view rest = text; !rest.empty(); rest.remove_prefix(FirstCharMbcs(rest).size()))
        right += spacing;
    return {text,   x * kMmPerPoint,     pageHeight - y * kMmPerPoint,
            size,   right * kMmPerPoint, std::string_view(face) == "Gothic",
            colored};
}

PdfRule ReadRule(const std::string& line, double pageHeight) {
    double x = 0, y = 0, width = 0, height = 0;
    std::sscanf(line.c_str(), "%lf %lf %lf %lf", &x, &y, &width, &height);
    return {x * kMmPerPoint, pageHeight - (y + height) * kMmPerPoint, width * kMmPerPoint,
            height * kMmPerPoint};
}

}  // namespace

const PdfRun* PdfPage::Find(std::string_view text) const {
    const auto run = std::ranges::find(runs, text, &PdfRun::text);
    return run == runs.end() ? nullptr : &*run;
}

std::string PdfPage::Text() const {
    std::string text;
    for (const PdfRun& run : runs) text += run.text;
    return text;
}

std::string PdfPage::Values() const {
    std::string text;
    for (const PdfRun& run : runs) text += run.isValue ? run.text : "";
    return text;
}

PdfPage ReadPdf(const std::string& bytes) {
    PdfPage page;
    const std::size_t box = bytes.find("/MediaBox");
    if (!bytes.starts_with("%PDF-") || !bytes.ends_with("%%EOF\n") || box == bytes.npos) return page;
    std::sscanf(bytes.c_str() + box, "/MediaBox [0 0 %lf %lf", &page.width, &page.height);
    page.width *= kMmPerPoint;
    page.height *= kMmPerPoint;

    bool colored = false;
    for (std::size_t at = 0; at < bytes.size(); at = bytes.find('\n', at) + 1) {
        const std::string line = bytes.substr(at, bytes.find('\n', at) - at);
        if (line.ends_with(" rg")) colored = !line.starts_with("0.000 0.000 0.000");
        if (line.ends_with(" re f")) page.rules.push_back(ReadRule(line, page.height));
        if (line.ends_with(" c s")) ++page.ringCount;
        if (line.starts_with("BT ")) page.runs.push_back(ReadRun(line, page.height, colored));
    }
    return page;
}
