/*
 * Builds a PDF of one page in memory. MakePdf lists the objects, whose order fixes the numbers by
 * which they refer to each other, and notes the byte offset of each as it is appended. Content
 * turns rules, rings and text runs into drawing operators. Text stays in code page 932, which the
 * fonts' encoding reads.
 */
#include "host/engine/output/pdf_writer.h"

#include "base/bstr.h"
#include "util/text/format.h"

namespace engine {
namespace {

double Points(double mm) { return mm / kMmPerPoint; }

std::string Hex(std::string_view bytes) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const unsigned char byte : bytes) hex += {kDigits[byte / 16], kDigits[byte % 16]};
    return hex;
}

// The leading FEFF marks the string as big-endian UTF-16: "A" becomes <FEFF0041>.
std::string UnicodeString(const std::string& text) {
    std::string hex = "<FEFF";
    for (const wchar_t unit : ToWide(text)) hex += Format("%04X", unit);
    return hex + ">";
}

// PDF takes components from 0 to 1, so RGB(255, 128, 0) gives "1.000 0.502 0.000".
std::string Components(COLORREF color) {
    return Format("%.3f %.3f %.3f", GetRValue(color) / 255.0, GetGValue(color) / 255.0,
                  GetBValue(color) / 255.0);
}

std::string Content(const Page& page) {
    const auto position = [&page](Point point) {
        // PDF counts y upwards from the lower edge: on a page 297 mm high, 20 mm from the top
        // becomes 277 mm.
        return Format("%.2f %.2f", Points(point.x), Points(page.size.height - point.y));
    };
    std::string content;
    // A PDF page starts with black as its fill color, so black needs no operator until another
    // color has been used.
    COLORREF color = 0;
    const auto useColor = [&](COLORREF next) {
        if (next != color) content += Components(next) + " rg\n";
        color = next;
    };
    for (const Rule& rule : page.rules) {
        useColor(rule.color);
        const double half = rule.thickness / 2;
        // The operator takes the lower left corner and the size. A rule from (10, 20) to (50, 20),
        // 1 mm thick, has its corner at (9.5, 20.5) and measures 41 by 1 mm.
        content += position({rule.from.x - half, rule.to.y + half}) +
                   Format(" %.2f %.2f re f\n", Points(rule.to.x - rule.from.x + rule.thickness),
                          Points(rule.to.y - rule.from.y + rule.thickness));
    }
    for (const Ring& ring : page.rings) {
        // Four Bezier curves, whose control points lie this far along the tangents of a unit circle.
        constexpr double kHandle = 0.5523;
        const auto at = [&](double x, double y) {
            return position({ring.center.x + x * ring.radii.width, ring.center.y + y * ring.radii.height}) +
                   " ";
        };
        content += Format("%.2f w ", Points(ring.thickness)) + at(1, 0) + "m ";
        // Each curve runs a quarter turn from (x, y) to (-y, x). The first starts at (1, 0), has
        // the control points (1, 0.5523) and (0.5523, 1), and ends at (0, 1), where the next
        // begins.
        for (const auto& [x, y] : {Point{1, 0}, Point{0, 1}, Point{-1, 0}, Point{0, -1}}) {
            content += at(x - kHandle * y, y + kHandle * x) + at(kHandle * x - y, kHandle * y + x) +
                       at(-y, x) + "c ";
        }
        // This closes and strokes the path. The rg operator sets only the fill color, so rings
        // stay black.
        content += "s\n";
    }
    for (const TextRun& run : page.runs) {
        useColor(run.color);
        // BT resets the text position, so Td counts from the page's corner for each run.
        content += Format("BT /%s %.2f Tf %.2f Tc ", run.face == Face::Mincho ? "Mincho" : "Gothic",
                          Points(run.size), Points(run.spacing)) +
                   position(run.baseline) + " Td <" + Hex(run.text) + "> Tj ET\n";
    }
    return content;
}

// The encoding takes code page 932 as it is, and gives half-width characters the codes 231 to 389 and 631.
std::string Font(const char* name, int descriptorObject) {
    // Widths are in thousandths of the font size: 1000 by default, 500 for the half-width codes.
    return Format(
        "<< /Type /Font /Subtype /Type0 /BaseFont /%s /Encoding /90ms-RKSJ-H /DescendantFonts [\n"
        "<< /Type /Font /Subtype /CIDFontType2 /BaseFont /%s /FontDescriptor %d 0 R\n"
        "/CIDSystemInfo << /Registry (Adobe) /Ordering (Japan1) /Supplement 2 >>\n"
        "/DW 1000 /W [231 389 500 631 631 500] >> ] >>",
        name, name, descriptorObject);
}

std::string Descriptor(const char* name, bool serif) {
    constexpr int kSerif = 2;
    constexpr int kSymbolic = 4;
    return Format(
        "<< /Type /FontDescriptor /FontName /%s /Flags %d /FontBBox [0 -141 1000 859]\n"
        "/ItalicAngle 0 /Ascent 859 /Descent -141 /CapHeight 700 /StemV 80 >>",
        name, serif ? kSymbolic | kSerif : kSymbolic);
}

}  // namespace

// The numbers in the texts must follow the list: the fonts are objects 5 and 6, and name their
// descriptors 7 and 8. An object inserted between them shifts all that come after it.
std::string MakePdf(const Page& page, const std::string& title) {
    const std::string content = Content(page);
    // The objects are numbered from 1, in this order.
    const std::string objects[] = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        Format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %.2f %.2f] /Contents 4 0 R\n"
               "/Resources << /Font << /Mincho 5 0 R /Gothic 6 0 R >> >> >>",
               Points(page.size.width), Points(page.size.height)),
        Format("<< /Length %u >>\nstream\n", content.size()) + content + "\nendstream",
        Font("IPAMincho", 7),
        Font("IPAGothic", 8),
        Descriptor("IPAMincho", /*serif=*/true),
        Descriptor("IPAGothic", /*serif=*/false),
        "<< /Title " + UnicodeString(title) + " >>",
    };
    std::string file = "%PDF-1.4\n";
    // Each entry must be exactly 20 bytes long, hence the padded numbers and the space before the
    // line break.
    std::string index = Format("xref\n0 %u\n0000000000 65535 f \n", std::size(objects) + 1);
    int number = 0;
    for (const std::string& object : objects) {
        // The offset is taken before the object is appended, so it points at the object's first
        // byte.
        index += Format("%010u 00000 n \n", file.size());
        file += Format("%d 0 obj\n", ++number) + object + "\nendobj\n";
    }
    // The title must stay last, since the trailer takes the final number, 9, for it. The size is
    // 10 because it counts the free entry 0, and the last figure is where the index starts.
    return file + index +
           Format("trailer\n<< /Size %d /Root 1 0 R /Info %d 0 R >>\nstartxref\n%u\n%%%%EOF\n", number + 1,
                  number, file.size());
}

}  // namespace engine
