#include "host/engine/page/composer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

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
constexpr std::string_view kRingMark = "○";
constexpr double kRingThickness = 0.25;
// From the corners of the word to the middle of the ring, and from the ring to the edges of its cell.
constexpr double kRingGap = 0.5;
constexpr double kRingMargin = 0.6;
// Of the size of the box that a tick goes in.
constexpr double kTickScale = 0.6;

class Composer {
public:
    Composer(const PrintLayoutBlock& options, PageStyle style, IProvider& provider, IRWController& controller)
        : options_(options),
          drawsForm_(style != PageStyle::Preprinted),
          inColor_(style == PageStyle::Government && options.color),
          provider_(provider),
          controller_(controller) {}

    ComposedPage Compose(const layout::Sheet& sheet, const std::string& path) {
        if (!provider_.BeginDocument())
            throw PrintError("印刷するデータを準備できなかったため、印刷できません。");
        result_.templateId = provider_.SelectLayout(0);
        const layout::Placement placement =
            layout::Place(sheet, {.templateId = result_.templateId, .variantOf = [this](int element) {
                                      return provider_.GetElementVariant(element, 0, 0, 0);
                                  }});
        CheckFieldsPlacedOnce(placement, path);
        for (const layout::PlacedCell& cell : placement.cells) {
            if (drawsForm_ && cell.shaded)
                AddGround(result_.page, cell.rect, inColor_ ? kGovernmentTint : kGrey);
        }
        for (const layout::PlacedCell& cell : placement.cells) AddCell(cell);
        AddFooter(placement.bounds);
        return std::move(result_);
    }

private:
    // A page that places a field twice prints one value in two boxes, and has most likely lost the field
    // that its other box was for.
    static void CheckFieldsPlacedOnce(const layout::Placement& placement, const std::string& path) {
        std::set<int> placed;
        for (const layout::PlacedCell& cell : placement.cells) {
            for (const layout::PlacedField& field : cell.fields) {
                if (placed.insert(field.id).second) continue;
                throw PrintError(Format(
                    "書式の定義に誤りがあるため、印刷できません。\n%s\n項目 %d が二か所に置かれています。",
                    path.c_str(), field.id));
            }
        }
    }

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
        // A choice that the template makes is ringed on every format, as a chosen value is.
        if (cell.box->ring && !caption.empty()) AddRing(caption, cell.rect);
        for (const layout::PlacedField& field : cell.fields) {
            const std::string text = ReadField(field.id, cell.box->optional);
            style.size = FittedSize(field.id, cell.fontSize);
            if (caption.empty()) {
                Add(SetText(text, field.rect, style));
            } else if (text == kRingMark) {
                AddRing(caption, cell.rect);
            } else {
                AddTick(text, caption, style);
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
        // The add-in shrinks a long text without knowing its box, which may have room for a second line.
        const double smallest = std::min(points * kMmPerPoint, kSmallestSize);
        return std::max(attributes.fontSize / kTenthsPerPoint * kMmPerPoint, smallest);
    }

    // An ellipse through the corners of the word's extent, widened by the gap, is the smallest one when its
    // axes are those of the extent times the square root of two. Where that leaves the cell, the ring
    // keeps to the cell's height or width and takes what the other axis then needs.
    void AddRing(const std::vector<TextRun>& word, const layout::Rect& cell) {
        const layout::Rect extent = ExtentOf(word);
        const Point center{(extent.left + extent.right) / 2, (extent.top + extent.bottom) / 2};
        const double halfWidth = extent.Width() / 2 + kRingGap;
        const double halfHeight = extent.Height() / 2 + kRingGap;
        const double roomAcross = std::min(center.x - cell.left, cell.right - center.x) - kRingMargin;
        const double roomDown = std::min(center.y - cell.top, cell.bottom - center.y) - kRingMargin;
        const auto other = [](double half, double otherHalf, double otherRadius) {
            return half / std::sqrt(1 - otherHalf * otherHalf / (otherRadius * otherRadius));
        };
        Extent radii{std::numbers::sqrt2 * halfWidth, std::numbers::sqrt2 * halfHeight};
        if (radii.height > roomDown && roomDown > halfHeight) {
            radii = {other(halfWidth, halfHeight, roomDown), roomDown};
        } else if (radii.width > roomAcross && roomAcross > halfWidth) {
            radii = {roomAcross, other(halfHeight, halfWidth, roomAcross)};
        }
        result_.page.rings.push_back({center, radii, kRingThickness});
    }

    // Inside the box that the text draws, such as "□", and clear of its edges.
    void AddTick(const std::string& text, const std::vector<TextRun>& box, TextStyle style) {
        style.size = box.front().size * kTickScale;
        style.align = layout::Align::Center;
        style.verticalAlign = layout::VerticalAlign::Middle;
        style.padding = 0;
        style.wrap = style.vertical = false;
        Add(SetText(text, ExtentOf(box), style));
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
        .Compose(ReadDefinition(request.folder, entry.pageFile), request.folder + "\\" + entry.pageFile);
}

}  // namespace engine
