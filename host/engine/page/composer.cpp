#include "host/engine/page/composer.h"

#include <algorithm>
#include <cmath>

#include "host/common/host_files.h"
#include "host/engine/page/bundle.h"
#include "host/engine/page/definition.h"
#include "host/engine/page/ruling.h"
#include "host/engine/page/text_setting.h"
#include "host/engine/print_error.h"
#include "util/date.h"
#include "util/text/format.h"
#include "util/text/mbcs.h"

namespace engine {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(235, 235, 235);
constexpr COLORREF kGovernmentInk = RGB(0, 110, 80);
constexpr COLORREF kGovernmentTint = RGB(225, 243, 235);
constexpr double kFooterHeight = 6;
constexpr double kFooterSize = 8 * kMmPerPoint;
constexpr double kTenthsPerPoint = 10;
constexpr double kRingGap = 0.8;
constexpr double kRingWidening = 1.15;  // an ellipse narrows towards the corners of the text
constexpr double kRingThickness = 0.25;
constexpr std::string_view kRingMark = "○";

class Composer {
public:
    Composer(const PrintLayoutBlock& options, PageStyle style, IProvider& provider, IRWController& controller)
        : options_(options),
          drawsForm_(style != PageStyle::Preprinted),
          inColor_(style == PageStyle::Government && options.color),
          provider_(provider),
          controller_(controller) {}

    ComposedPage Compose(const layout::Sheet& sheet) {
        if (!provider_.BeginDocument())
            throw PrintError("印刷するデータを準備できなかったため、印刷できません。");
        result_.templateId = provider_.SelectLayout(0);
        const layout::Placement placement =
            layout::Place(sheet, {.templateId = result_.templateId, .variantOf = [this](int element) {
                                      return provider_.GetElementVariant(element, 0, 0, 0);
                                  }});
        for (const layout::PlacedCell& cell : placement.cells) {
            if (drawsForm_ && cell.shaded)
                AddGround(result_.page, cell.rect, inColor_ ? kGovernmentTint : kGrey);
        }
        for (const layout::PlacedCell& cell : placement.cells) AddCell(cell);
        AddFooter(placement.bounds);
        return std::move(result_);
    }

private:
    void Add(std::vector<TextRun> runs) { std::ranges::move(runs, std::back_inserter(result_.page.runs)); }

    void AddCell(const layout::PlacedCell& cell) {
        const COLORREF ink = inColor_ ? kGovernmentInk : kBlack;
        TextStyle style{cell.fontSize * kMmPerPoint,
                        Face::Mincho,
                        ink,
                        cell.align,
                        cell.verticalAlign,
                        cell.padding,
                        cell.box->wrap,
                        cell.box->vertical};
        const std::vector<TextRun> caption = SetText(FixedText(*cell.box), cell.rect, style);
        if (drawsForm_) {
            AddRules(result_.page, cell, ink);
            Add(caption);
        }
        style.face = Face::Gothic;
        style.color = kBlack;
        for (const layout::PlacedField& field : cell.fields) {
            const std::string text = ReadField(field.id, cell.box->optional);
            style.size = FittedSize(field.id, cell.fontSize);
            if (text == kRingMark && !caption.empty()) {
                AddRing(caption);
            } else {
                Add(SetText(text, field.rect, style));
            }
        }
    }

    // The report title starts out as the form's key, which is not always what its paper says.
    std::string FixedText(const layout::Box& box) const {
        if (box.title && options_.offersTitle) {
            const std::string title = ReadFixedText(options_.reportTitle);
            if (!title.empty() && title != ReadFixedText(options_.formatKey)) return title;
        }
        return box.text.empty() ? "" : FromUtf8(box.text).value();
    }

    std::string ReadField(int id, bool optional) {
        char buffer[kFieldTextCapacity] = "";
        const bool read = provider_.GetFieldText(id, buffer, 0, 0, 0);
        if (!read && !optional)
            throw PrintError(Format("項目 %d の値を読み取れなかったため、印刷できません。", id));
        result_.fields.push_back({id, read ? ReadFixedText(buffer) : ""});
        return result_.fields.back().text;
    }

    double FittedSize(int id, double points) {
        ItemAttributes attributes{.fontSize =
                                      static_cast<std::int16_t>(std::lround(points * kTenthsPerPoint))};
        controller_.AdjustItem(id, &attributes);
        return std::max(int{attributes.fontSize}, 1) / kTenthsPerPoint * kMmPerPoint;
    }

    void AddRing(const std::vector<TextRun>& caption) {
        const TextRun& first = caption.front();
        const TextRun& last = caption.back();
        const double top = first.baseline.y - kAscent * first.size;
        const double bottom = last.baseline.y + (1 - kAscent) * last.size;
        const double right = last.baseline.x + TextWidth(last.text, last.size);
        const double halfHeight = (bottom - top) / 2;
        result_.page.rings.push_back(
            {{(first.baseline.x + right) / 2, top + halfHeight},
             {std::max((right - first.baseline.x) / 2 * kRingWidening, halfHeight) + kRingGap,
              halfHeight + kRingGap},
             kRingThickness});
    }

    // Below the form, so that the form keeps its place with or without them.
    void AddFooter(const layout::Rect& form) {
        const layout::Rect line{form.left, form.bottom, form.right, form.bottom + kFooterHeight};
        if (options_.offersPageNumbers) {
            Add(SetText(PageNumberText(), line, {kFooterSize, Face::Mincho, kBlack, layout::Align::Center}));
        }
        if (options_.offersDate && options_.printDate) {
            Add(SetText(DateText(), line, {kFooterSize, Face::Mincho, kBlack, layout::Align::Right}));
        }
    }

    std::string PageNumberText() const {
        PageInfo info{};
        if (!controller_.GetPageInfo(&info) || info.pageNumber.kind != kPageNumberItemKind) return "";
        std::string text = ReadFixedText(info.pageNumber.text);
        if (const int at = FindMbcs(text, kPageNumberPlaceHolder); at >= 0) {
            text.replace(at, std::size(kPageNumberPlaceHolder) - 1, std::to_string(options_.firstPageNumber));
        }
        return text;
    }

    std::string DateText() const {
        CDate date(options_.useProcessingDate ? 0 : options_.specifiedDate);
        if (date.Serial() == 0) date.SetToday();
        return Format("%d年%d月%d日", date.Year(), date.Month(), date.Day());
    }

    const PrintLayoutBlock& options_;
    const bool drawsForm_;
    const bool inColor_;
    IProvider& provider_;
    IRWController& controller_;
    ComposedPage result_{};
};

}  // namespace

ComposedPage ComposePage(const PageRequest& request, IProvider& provider, IRWController& controller) {
    const BundleEntry entry = FindInBundle(request.bundlePath, request.definition);
    return Composer(request.options, entry.style, provider, controller)
        .Compose(ReadDefinition(request.folder, entry.pageFile));
}

}  // namespace engine
