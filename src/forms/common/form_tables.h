// What the tables of a form come to for one edition and one kind of filer.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/form_info.h"

std::vector<std::string> CellNames(CellList list);

// "Todokede10_3Win", "Todokede10_3_Body1", "Todokede10_3_Label1".
std::string WindowName(const TodokedeFormInfo& form);
std::string BodyName(const TodokedeFormInfo& form, int ordinal = 1);
std::string LabelName(const TodokedeFormInfo& form, int ordinal = 1);

// By cell, whatever the edition.
std::map<std::string, int> CellItems(const TodokedeFormInfo& form);
std::map<std::string, Caption> CellCaptions(const TodokedeFormInfo& form);

// The row of the form's own value captions, or else of the shared ones, that names the cell: the first that
// holds it and whose captions all stand on screen; null for none. "place" counts the cell among the row's.
struct ValueCaptionPlace {
    const ValueCaption* row = nullptr;
    std::size_t place = 0;
};
ValueCaptionPlace ValueCaptionOf(const TodokedeFormInfo& form, const std::string& cell,
                                 const std::function<bool(const std::string& caption)>& stands);

// A caption's text as a message quotes it: on one line, without the blanks that space it out on screen.
std::string OneLineCaption(std::string_view text);

// Whether it shows, for every cell that belongs to a group. All others always show.
std::map<std::string, bool> SwitchedCells(const TodokedeFormInfo& form, int edition, bool corporation);

// By print field: what the map of the edition answers.
std::map<int, int> FieldItems(const TodokedeFormInfo& form, int edition, bool corporation);
// Those of them that our own page of the edition places, which is what the check before a print looks at.
std::map<int, int> CheckedFieldItems(const TodokedeFormInfo& form, int edition, bool corporation);

// The template of the edition, 0 for a form without a choice; and what stands for an element, 0 for itself.
int TemplateOf(const TodokedeFormInfo& form, int edition, bool corporation);
int VariantOf(const TodokedeFormInfo& form, int element, int edition, bool corporation);

// Where the page of the edition prints an item: the heading of its run of fields, and its line in that run
// counted from 1. The heading is 0 when the run has none or the edition does not print the item.
struct PageLine {
    int heading = 0;
    int line = 0;
};
PageLine PageLineOf(const TodokedeFormInfo& form, int edition, bool corporation, int item);

// The code list of the editions that the selector offers in the version case; 0 for none.
int EditionListOf(const TodokedeFormInfo& form, int versionCase);
