// A label cell of a form body: its text and its look. A look is one of those named here, or one of them
// with a difference:
//
//     look::kUnit.Bottom(color::kNone)      look::kRowHeading.Style(style::kCenterDouble)
#pragma once

#include "forms/common/resource_ids.h"

// Colours of the family's colour table.
namespace color {
enum Id : int {
    kNone = 0,
    kBandRule = 15,
    kBand = 17,
    kBandText = 18,
    kHeadingEdge = 19,
    kSideRule = 21,
    kRule = 22,
    kFaintRule = 23,
    kFace = 25,  // a rule in this colour does not show
    kText = 26,
    kInputSideRule = 38,
    kInputRule = 40,
    kInputFace = 43,
    kInputText = 44,
};
}  // namespace color

// "Double" draws the right rule double.
namespace style {
inline constexpr char kPlain[] = "";
inline constexpr char kCenter[] = "$vpos:center$$hpos:center$";
inline constexpr char kLeft[] = "$vpos:center$$hpos:left$";
inline constexpr char kRight[] = "$vpos:center$$hpos:right$";
inline constexpr char kVertical[] = "$vpos:center$$hpos:center$$verttext$";
inline constexpr char kCenterDouble[] = "$vpos:center$$hpos:center$$linestyle:right=soliddouble$";
inline constexpr char kLeftDouble[] = "$vpos:center$$hpos:left$$linestyle:right=soliddouble$";
}  // namespace style

struct Look {
    const char* tags = style::kCenter;
    color::Id back = color::kFace;
    color::Id text = color::kText;
    color::Id blankLine = color::kNone;
    color::Id top = color::kRule;
    color::Id bottom = color::kRule;
    color::Id left = color::kSideRule;
    color::Id right = color::kSideRule;

    constexpr Look Style(const char* value) const { return With(&Look::tags, value); }
    constexpr Look Back(color::Id value) const { return With(&Look::back, value); }
    constexpr Look Ink(color::Id value) const { return With(&Look::text, value); }
    constexpr Look BlankLine(color::Id value) const { return With(&Look::blankLine, value); }
    constexpr Look Top(color::Id value) const { return With(&Look::top, value); }
    constexpr Look Bottom(color::Id value) const { return With(&Look::bottom, value); }
    constexpr Look Left(color::Id value) const { return With(&Look::left, value); }
    constexpr Look Right(color::Id value) const { return With(&Look::right, value); }
    // Top and bottom; left and right.
    constexpr Look Rules(color::Id value) const { return Top(value).Bottom(value); }
    constexpr Look Sides(color::Id value) const { return Left(value).Right(value); }

private:
    template <class Value>
    constexpr Look With(Value Look::*field, Value value) const {
        Look changed = *this;
        changed.*field = value;
        return changed;
    }
};

namespace look {

// The words between input cells: 年, 月, －.
inline constexpr Look kUnit;
inline constexpr Look kLastUnit = kUnit.Right(color::kFace);
inline constexpr Look kOpenUnit = kUnit.Bottom(color::kNone);
inline constexpr Look kBoxedUnit = kUnit.Sides(color::kRule);
inline constexpr Look kEra = kUnit.Top(color::kNone).Left(color::kNone);
inline constexpr Look kGridUnit = kUnit.Style(style::kLeft).Rules(color::kFace);
inline constexpr Look kLastGridUnit = kGridUnit.Right(color::kFace);
inline constexpr Look kGridLeadIn = kGridUnit.Left(color::kFace);

// The headings that a double rule parts from their input cells.
inline constexpr Look kRowHeading = kUnit.Style(style::kLeftDouble).Right(color::kHeadingEdge);
inline constexpr Look kUpperHeading = kRowHeading.Bottom(color::kFaintRule);
inline constexpr Look kOpenHeading = kRowHeading.Bottom(color::kNone);
inline constexpr Look kEdgeHeading = kRowHeading.Left(color::kNone);
inline constexpr Look kCenteredHeading = kRowHeading.Style(style::kCenterDouble);
inline constexpr Look kCornerHeading = kEdgeHeading.Top(color::kNone);
inline constexpr Look kNumberHeading = kRowHeading.Style(style::kLeft);

// Headings over several rows, and running text.
inline constexpr Look kSection = kUnit.Left(color::kNone);
inline constexpr Look kVerticalSection = kSection.Style(style::kVertical);
inline constexpr Look kDeclaration = kUnit.Sides(color::kNone);
inline constexpr Look kProse = kUnit.Style(style::kLeft);
inline constexpr Look kBand =
    kEra.Back(color::kBand).Ink(color::kBandText).Bottom(color::kBandRule).Right(color::kBand);

// Cells that only fill a row up.
inline constexpr Look kRowEnd = kProse.Right(color::kNone);
inline constexpr Look kOpenRowEnd = kRowEnd.Bottom(color::kNone);
inline constexpr Look kGap = kUnit.Style(style::kPlain).Left(color::kFace).Right(color::kNone);
inline constexpr Look kMarginTop = kSection.Bottom(color::kFace);
inline constexpr Look kMargin = kSection.Rules(color::kFace);
inline constexpr Look kMarginBottom = kSection.Top(color::kFace);
inline constexpr Look kBlank =
    kProse.Ink(color::kFace).BlankLine(color::kFace).Rules(color::kNone).Sides(color::kNone);
inline constexpr Look kSealedBlank = kBlank.Rules(color::kFace).Sides(color::kFace);

// Blanks above and below an input cell that look like part of it.
inline constexpr Look kInputPad = {
    style::kPlain,     color::kInputFace, color::kInputText,     color::kNone,
    color::kInputRule, color::kInputRule, color::kInputSideRule, color::kNone,
};
inline constexpr Look kAboveInput = kInputPad.Bottom(color::kInputFace);
inline constexpr Look kBelowInput = kInputPad.Top(color::kInputFace);

}  // namespace look

struct Caption {
    const char* cell;
    int text;  // a string of the module; 0 for none
    Look look;
};

// The caption that names value cells in a message, as the user reads it beside them on screen. "heading"
// comes before it where the caption alone would not tell these cells from others; "parts" are the captions
// that tell the cells apart, one for each, such as 年, 月, 日. Where one cell has several, the first whose
// captions the edition shows counts.
struct ValueCaption {
    const char* cells;  // names parted by blanks, or ranges such as 001-003
    const char* caption;
    const char* heading = "";
    const char* parts = "";
};
