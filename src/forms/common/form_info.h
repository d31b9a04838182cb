// Everything that tells one form from another, as constant tables. docs/adding-a-form.md walks through
// them.
#pragma once

#include <span>

#include "base/guid.h"
#include "family/number_check.h"
#include "forms/common/base_info.h"
#include "forms/common/caption.h"
#include "forms/common/code_lists.h"
#include "forms/common/when.h"
#include "print/handler/print_handler_base.h"
#include "util/text/number_format.h"

// Names parted by blanks; "192-209" stands for all the numbers from the one to the other.
using CellList = const char*;

// Consecutive items, the first of which is bound to the first cell.
struct CellRun {
    CellList cells;
    int item;
};

// The cells show, and are bound, only while the condition holds. Of two groups that share a cell the
// later one decides.
struct CellGroup {
    When when;
    CellList cells;
};

// Replaces a caption whenever a layout is applied for which the condition holds, until another row does.
struct CaptionChange {
    When when;
    Caption caption;
};

struct ListItem {
    int item;
    int list;
};

inline constexpr int kAnyOtherCase = -1;

struct SelectorList {
    int versionCase;
    int list;
};

// Consecutive items and the fields of the base information that fill them.
struct ImportRun {
    int item;
    std::span<const int> codes;
};

struct NumberCell {
    When when;
    const char* cell;
};

// Consecutive print fields and their items, for the editions in which the map answers them. The engine is
// offered every field that the map answers, whatever the template of the print bundle places.
struct PrintRun {
    int field;
    int item;
    int count = 1;
    int itemStep = 1;
    When when = kAlways;
    // For the lines of an item that no cell shows: a string of the module that names them as the page heads
    // them, such as 参考事項.
    int heading = 0;
};

// Fields that the map answers but that our own page of these editions does not place. The check before a
// print passes them by, so that it stops a print only for what that page prints.
struct UnplacedFields {
    When when;
    CellList fields;
};

struct TemplateChoice {
    When when;
    int id;
};

struct ElementVariant {
    int element;
    When when;
    int variant;
};

struct PrintedNumber {
    int digits;
    int decimals;
    NumberFormatFlags flags;
};

inline constexpr PrintedNumber kTwoPlaces = {2, 0, 0};
inline constexpr PrintedNumber kAmount = {14, 0, NumberFormat::MinusSign | NumberFormat::Thousands};

struct NumberRun {
    int firstItem;
    int lastItem;
    PrintedNumber format;
};

// Items from here on are pseudo items: the store does not hold them, the PrintBook computes them.
inline constexpr int kFirstPseudoItem = 10000;

// Consecutive pseudo items that print ○ when the item holds firstValue, the next value, and so on.
struct ChoiceMarks {
    int pseudoItem;
    int count;
    int item;
    int firstValue;
};

enum class NumberSource {
    Corporate,  // thirteen boxes, filled from the right
    ByFiler,    // the same, with the personal number for an individual
    Personal,   // twelve boxes
};

constexpr bool TakesPersonalNumber(NumberSource source, bool corporation) {
    return source == NumberSource::Personal || (source == NumberSource::ByFiler && !corporation);
}

// Consecutive pseudo items that print one digit each while the condition holds.
struct NumberBoxes {
    int pseudoItem;
    NumberSource source;
    When when = kAlways;
    // A number that cannot be read then prints as blanks instead of failing its fields.
    bool blankOnFailure = false;

    constexpr int Count() const { return source == NumberSource::Personal ? 12 : 13; }
};

struct SelectorInfo {
    int item = 0;  // holds the edition; 0 for a form that has only one
    int versionQuery = 0;
    std::span<const SelectorList> lists;  // the first row that fits counts
};

struct BodyInfo {
    int dialog = 0;
    int labelCount = 1;
    int coloredBodyCount = 1;
    std::span<const CellRun> cells;
    std::span<const CellGroup> groups;
    std::span<const Caption> sharedCaptions;
    std::span<const Caption> captions;  // these hold over the shared ones
    std::span<const CaptionChange> captionChanges;
    std::span<const ValueCaption> sharedValueCaptions;
    std::span<const ValueCaption> valueCaptions;  // these hold over the shared ones
    std::span<const ListItem> listItems;
    std::span<const int> checkItems;      // ticked on screen, printed as レ
    std::span<const int> ungroupedItems;  // shown without thousands separators
};

struct NumberCheckInfo {
    int item = 0;  // the corporate number; 0 for a form without one
    NumberCheckMode mode = NumberCheckMode::ByFiler;
    When asked;                         // the window checks the number before it prints
    When validated;                     // the Book looks at its digits
    int asEdition = 0;                  // the edition that the check goes by, when not the stored one
    std::span<const NumberCell> cells;  // all are redrawn; the first that holds takes the focus
    int closingDateItem = 0;            // the year, before month and day, for CheckDateItems
};

struct PersonalNumberInfo {
    CellList buttons = "";       // a click opens the host's personal-number screen
    CellList masks = "";         // show asterisks while a number is registered
    bool anyFiler = false;       // the number is that of whoever notifies, so even a corporation gives it
    const char* formLabel = "";  // names the form in the note that follows a page with the number
};

struct PrintInfo {
    int titleId = 0;
    int documentNameId = 0;  // 0: the title
    int reportTitleId = 0;   // 0: as the settings have it
    bool previewSavesSettings = true;
    bool cancelKeepsRunSettings = false;
    std::span<const PrintRun> taxpayerFields;  // shared runs, whose items count from the item base
    std::span<const PrintRun> fields;
    std::span<const UnplacedFields> unplaced;
    std::span<const TemplateChoice> templates;  // the first row that holds counts
    std::span<const ElementVariant> variants;   // likewise, for each element
    std::span<const NumberRun> numbers;
    std::span<const ChoiceMarks> marks;
    std::span<const int> joinedItems;  // each is printed with the next item behind it
    std::span<const ListItem> listTexts;
    std::span<const NumberBoxes> boxes;
    std::span<const FontFitEntry> fontFit;
};

struct TodokedeFormInfo {
    const char* number;  // the names of the window and its controls are made from it
    IID bookIid;
    IID printBookIid;
    IID storeIid;
    int itemBase;   // with an edition, also the year of filing, before its month
    int formCode;   // for the usage records; 0 for a form whose window gives it by its edition
    int captionId;  // a string of the common resource library
    SelectorInfo selector;
    BodyInfo body;
    std::span<const ImportRun> imports;
    NumberCheckInfo numberCheck;
    PersonalNumberInfo personalNumber;
    PrintInfo print;
};
