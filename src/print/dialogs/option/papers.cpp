#include "print/dialogs/option/papers.h"

#include <algorithm>

#include "base/win32.h"

namespace {

struct OfferedPaper {
    int key;
    Paper paper;
    int widthMm;
};

constexpr OfferedPaper kOfferedPapers[] = {
    {1, {DMPAPER_A3, DMORIENT_PORTRAIT}, 297},     {2, {DMPAPER_A3, DMORIENT_LANDSCAPE}, 420},
    {3, {DMPAPER_B4, DMORIENT_PORTRAIT}, 257},     {4, {DMPAPER_B4, DMORIENT_LANDSCAPE}, 364},
    {5, {DMPAPER_A4, DMORIENT_PORTRAIT}, 210},     {6, {DMPAPER_A4, DMORIENT_LANDSCAPE}, 297},
    {7, {DMPAPER_B5, DMORIENT_PORTRAIT}, 182},     {8, {DMPAPER_B5, DMORIENT_LANDSCAPE}, 257},
    {9, {DMPAPER_10X11, DMORIENT_PORTRAIT}, 254},  {10, {DMPAPER_10X11, DMORIENT_LANDSCAPE}, 279},
    {11, {DMPAPER_15X11, DMORIENT_PORTRAIT}, 381}, {12, {DMPAPER_15X11, DMORIENT_LANDSCAPE}, 279},
};

const OfferedPaper& Offered(Paper paper) {
    const auto found = std::ranges::find(kOfferedPapers, paper, &OfferedPaper::paper);
    return found == std::end(kOfferedPapers) ? kOfferedPapers[0] : *found;
}

std::string PaperName(int code) {
    switch (code) {
        case DMPAPER_A3: return "A3";
        case DMPAPER_A4: return "A4";
        case DMPAPER_A5: return "A5";
        case DMPAPER_B4: return "B4";
        case DMPAPER_B5: return "B5";
        case DMPAPER_10X11: return "10インチ";
        case DMPAPER_15X11: return "15インチ";
        default: return "専用用紙";
    }
}

}  // namespace

int PaperKeyOf(Paper paper) { return Offered(paper).key; }

Paper PaperOfKey(int key) {
    const auto found = std::ranges::find(kOfferedPapers, key, &OfferedPaper::key);
    return found == std::end(kOfferedPapers) ? Paper{DMPAPER_A4, DMORIENT_PORTRAIT} : found->paper;
}

std::string PaperText(Paper paper) {
    return PaperName(paper.code) + (paper.orientation == DMORIENT_PORTRAIT ? "・縦方向" : "・横方向");
}

const char* PaperKindName(PaperKind kind) {
    switch (kind) {
        case PaperKind::Blank: return "白紙用";
        case PaperKind::Preprinted: return "OCR・専用用紙用";
        case PaperKind::Government: return "官庁指定書式";
    }
    return "";
}

int AutomaticScale(Paper base, Paper chosen) {
    return Offered(chosen).widthMm * 100 / Offered(base).widthMm / 10 * 10;
}
