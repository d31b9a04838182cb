/*
 * Reads pages back by matching the line forms that the print engine writes, not by parsing PDF in
 * general. ReadPdf takes the page size first, because turning bottom-up points into top-down mm
 * needs the height, then hands each drawing line to the reader for its kind. A change in how the
 * engine lays out its lines must be followed here.
 */
#include "tests/support/pdf_reader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "util/text/mbcs.h"

namespace {

constexpr double kMmPerPoint = 25.4 / 72;

PdfRun ReadRun(const std::string& line, double pageHeight, bool colored) {
    char face[16] = "";
    double size = 0, spacing = 0, x = 0, y = 0;
    std::sscanf(line.c_str(), "BT /%15s %lf Tf %lf Tc %lf %lf", face, &size, &spacing, &x, &y);
    std::string text;
    // The text is in hexadecimal, two digits to a byte, between angle brackets.
    for (std::size_t at = line.find('<') + 1; line[at] != '>'; at += 2) {
        text += static_cast<char>(std::stoi(line.substr(at, 2), nullptr, 16));
    }
    // A byte is half the size wide, so a double-byte character is as wide as the size. Spacing
    // counts between characters only: three double-byte characters at size 10 with spacing 2 take
    // 30 - 2 + 6 = 34 points.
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
    // PDF measures a rectangle from its lower edge, so the top is at y + height.
    return {x * kMmPerPoint, pageHeight - (y + height) * kMmPerPoint, width * kMmPerPoint,
            height * kMmPerPoint};
}

// "thickness w", the right end "m", then four curves, of which the first ends at the bottom.
PdfRing ReadRing(const std::string& line, double pageHeight) {
    double thickness = 0, right = 0, middle = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, bottom = 0;
    std::sscanf(line.c_str(), "%lf w %lf %lf m %lf %lf %lf %lf %lf %lf c", &thickness, &right, &middle, &x1,
                &y1, &x2, &y2, &x, &bottom);
    // The first curve ends at the bottom of the ring, so its end gives both the centre's x and the
    // lowest y.
    return {x * kMmPerPoint, pageHeight - middle * kMmPerPoint, (right - x) * kMmPerPoint,
            std::abs(middle - bottom) * kMmPerPoint};
}

}  // namespace

bool PdfRing::Holds(const PdfRun& run, double room) const {
    constexpr double kAscent = 0.87;  // of the size, above the baseline
    const double top = run.y - kAscent * run.size * kMmPerPoint;
    const double bottom = run.y + (1 - kAscent) * run.size * kMmPerPoint;
    // The distance from the centre to the farther end of the span, widened by the room, as a share
    // of the radius.
    const auto reach = [room](double low, double high, double middle, double radius) {
        return std::max(std::abs(low - room - middle), std::abs(high + room - middle)) / radius;
    };
    // Tests the farthest corner against the ellipse. Shares of 0.6 and 0.7 give about 0.92 and
    // fit; 0.8 and 0.7 give about 1.06 and do not.
    return std::hypot(reach(run.x, run.right, x, width), reach(top, bottom, y, height)) <= 1;
}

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
    // Relies on the final line break checked above: without one, the search would fail and at
    // would wrap round to 0 for ever.
    for (std::size_t at = 0; at < bytes.size(); at = bytes.find('\n', at) + 1) {
        const std::string line = bytes.substr(at, bytes.find('\n', at) - at);
        // A fill colour holds for the lines after it until the next one, so the mark is kept from
        // line to line.
        if (line.ends_with(" rg")) colored = !line.starts_with("0.000 0.000 0.000");
        if (line.ends_with(" re f")) page.rules.push_back(ReadRule(line, page.height));
        if (line.ends_with(" c s")) page.rings.push_back(ReadRing(line, page.height));
        if (line.starts_with("BT ")) page.runs.push_back(ReadRun(line, page.height, colored));
    }
    return page;
}
