// Whether the edition of a form that the user chose suits the month in which the form is filed.
#pragma once

// The serial day on which the filing month begins; today while the year or the month is missing.
int FilingDay(int heiseiYear, int month);

// The version case says which editions are on offer.
bool IsEditionQuestionable(int filingDay, int edition, int versionCase);

// Remembers what was last checked, so that the same year, month and edition are questioned only once,
// whatever the user answered.
class EditionCheck {
public:
    bool ShouldAsk(int heiseiYear, int month, int edition, int versionCase);

private:
    int heiseiYear_ = 0;
    int month_ = 0;
    int edition_ = 0;
    bool checked_ = false;
};
