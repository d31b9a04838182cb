#include "host/kit/body/body_colors.h"

namespace kit {
namespace {

constexpr int kLabelState = 5;
constexpr int kInputState = 8;
constexpr int kAroundType = 5;

// An Automation colour may name a system colour.
COLORREF Plain(COLORREF color) {
    constexpr COLORREF kSystemColor = 0x80000000;
    return color & kSystemColor ? GetSysColor(LOBYTE(color)) : color;
}

}  // namespace

void BodyColors::SetStateColor(int state, int pair, COLORREF color) {
    if (state != kLabelState && state != kInputState) return;
    CellColors& colors = state == kLabelState ? label_ : input_;
    COLORREF* const pairs[] = {&colors.text,        &colors.back,      &colors.rules.left,
                               &colors.rules.right, &colors.rules.top, &colors.rules.bottom};
    if (pair >= 0 && pair < std::ssize(pairs)) *pairs[pair] = Plain(color);
}

void BodyColors::SetTypeColor(int type, COLORREF color) {
    if (type == kAroundType) around_ = Plain(color);
}

void BodyColors::SetFocusBack(COLORREF color) { focusBack_ = Plain(color); }
void BodyColors::SetFocusText(COLORREF color) { focusText_ = Plain(color); }

CellColors BodyColors::Of(const BodyCell* cell, bool focused) const {
    if (!cell) return label_;
    if (cell->GetRole() == BodyCell::Role::Label || cell->GetRole() == BodyCell::Role::Button) {
        const Markup& tags = cell->Shown();
        const auto& [left, top, right, bottom] = tags.rules;
        return {tags.textColor.value_or(label_.text),
                tags.backColor.value_or(label_.back),
                {left.color.value_or(label_.rules.left), top.color.value_or(label_.rules.top),
                 right.color.value_or(label_.rules.right), bottom.color.value_or(label_.rules.bottom)}};
    }
    const CellFormat& format = cell->Format();
    CellColors colors = input_;
    if (format.ownColors) colors.back = format.backColor.value_or(colors.back);
    // A check box has a ground of its own, and stands among captions.
    if (cell->GetRole() == BodyCell::Role::Mark) colors = label_;
    colors.text = format.textColor.value_or(format.greyed ? GetSysColor(COLOR_GRAYTEXT) : colors.text);
    if (focused) {
        colors.back = focusBack_;
        colors.text = focusText_.value_or(format.editColor.value_or(colors.text));
    }
    return colors;
}

}  // namespace kit
