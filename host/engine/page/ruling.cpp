/*
 * Turns a cell's sides, ground and oval into entries of the page's rule list. AddRules hands each
 * side to AddSide, which chooses dashes, a solid rule or nothing. Dots and grounds are rules as
 * well: since a rule reaches half its thickness beyond both ends, one without length is a dot, and
 * a very thick one fills a rectangle.
 */
#include "host/engine/page/ruling.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kThin = 0.15;
constexpr double kThick = 0.4;
constexpr double kDot = 0.2;
constexpr double kDashLength = 0.7;
// From the start of one dash to the start of the next, which leaves a gap of 0.8 mm.
constexpr double kDashPitch = 1.5;
constexpr double kDotPitch = 0.8;

// The dashes are counted from the form's corner, so that they run on evenly from cell to cell.
void AddDashes(Page& page, Point from, Point to, COLORREF color) {
    double Point::*along = from.y == to.y ? &Point::x : &Point::y;
    // A side from 10 to 14 gets dashes at 10.5, 12 and 13.5, the last one cut short at 14.
    for (double at = std::ceil(from.*along / kDashPitch) * kDashPitch; at < to.*along; at += kDashPitch) {
        Rule dash{from, to, kThin, color};
        dash.from.*along = at;
        dash.to.*along = std::min(at + kDashLength, to.*along);
        page.rules.push_back(dash);
    }
}

// A rule that goes on from one of the same kind lengthens that one.
void AddSolid(Page& page, const Rule& rule) {
    const auto continued = [&rule](const Rule& other) {
        // The ends have to be exactly equal, and the shared x or y keeps a rule from being joined
        // round a corner. A rule from x 0 to 10 followed by one from 10 to 25 becomes a single
        // rule from 0 to 25.
        return other.to == rule.from && other.thickness == rule.thickness &&
               (other.from.x == rule.to.x || other.from.y == rule.to.y);
    };
    const auto before = std::find_if(page.rules.rbegin(), page.rules.rend(), continued);
    if (before == page.rules.rend()) return page.rules.push_back(rule);
    before->to = rule.to;
}

void AddSide(Page& page, layout::Rule kind, Point from, Point to, COLORREF color) {
    switch (kind) {
        case layout::Rule::None: return;
        case layout::Rule::Dotted: return AddDashes(page, from, to, color);
        case layout::Rule::Thin: return AddSolid(page, {from, to, kThin, color});
        case layout::Rule::Thick: return AddSolid(page, {from, to, kThick, color});
    }
}

void AddOval(Page& page, const layout::Rect& rect, COLORREF color) {
    // Pi times the mean of the two sides comes close to the outline's length: 8 by 4 mm gives
    // 18.85 mm, hence 24 dots.
    const int count = std::lround(std::numbers::pi * (rect.Width() + rect.Height()) / 2 / kDotPitch);
    for (int i = 0; i < count; ++i) {
        const double angle = 2 * std::numbers::pi * i / count;
        const Point dot{rect.left + rect.Width() * (1 + std::cos(angle)) / 2,
                        rect.top + rect.Height() * (1 + std::sin(angle)) / 2};
        page.rules.push_back({dot, dot, kDot, color});
    }
}

}  // namespace

void AddGround(Page& page, const layout::Rect& rect, COLORREF color) {
    // Half the shorter side is taken off at each end because the rule reaches that far beyond it.
    // A ground of 30 by 10 mm at the corner runs from (5, 5) to (25, 5), 10 mm thick.
    const double half = std::min(rect.Width(), rect.Height()) / 2;
    page.rules.push_back(
        {{rect.left + half, rect.top + half}, {rect.right - half, rect.bottom - half}, 2 * half, color});
}

void AddRules(Page& page, const layout::PlacedCell& cell, COLORREF color) {
    const auto [left, top, right, bottom] = cell.rect;
    // Each side starts at its left or top end: AddDashes steps upwards from there, and AddSolid
    // joins an end to a start.
    AddSide(page, cell.rules.top, {left, top}, {right, top}, color);
    AddSide(page, cell.rules.bottom, {left, bottom}, {right, bottom}, color);
    AddSide(page, cell.rules.left, {left, top}, {left, bottom}, color);
    AddSide(page, cell.rules.right, {right, top}, {right, bottom}, color);
    if (cell.box->oval) AddOval(page, cell.rect, color);
}

}  // namespace engine
