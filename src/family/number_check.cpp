/*
 * Puts the questions about a missing or wrong number to the user through the AskUser callback and
 * turns the answers into one result. The user may go on without a number, but a wrong corporate
 * number has to be cleared first.
 */
#include "family/number_check.h"

#include "family/common_strings.h"

NumberCheckResult CheckCorporateNumber(ITodokedeValidateHojinBangoBook& book, const AskUser& ask) {
    if (book.GetHojinBango().empty() &&
        ask(CommonString::NoCorporateNumberQuestion, MessageKind::YesNoDefaultNo) == IDNO) {
        return NumberCheckResult::Declined;
    }
    const HojinBangoResult result = book.ValidateHojinBango();
    // An empty number that gets this far was accepted at the question above, so it is not asked
    // about again.
    if (result == HojinBangoResult::Valid || result == HojinBangoResult::Empty)
        return NumberCheckResult::GoOn;

    const int question = result == HojinBangoResult::WrongLength ? CommonString::WrongLengthQuestion
                                                                 : CommonString::WrongNumberQuestion;
    // A wrong number that could not be cleared must not reach the paper either.
    const bool cleared = ask(question, MessageKind::YesNo) == IDYES && book.ClearHojinBango();
    return cleared ? NumberCheckResult::GoOn : NumberCheckResult::NumberLeftWrong;
}

NumberCheckResult CheckPersonalNumber(ITodokedeValidateHojinBangoBook* book, int edition, bool registered,
                                      const AskUser& ask) {
    // From edition 6 on, only a business that has closed gives its personal number.
    const bool wanted = (edition != 6 && edition != 7) || (book && book->CheckDateItems());
    // The question comes last in the chain, so it appears only when needed. Edition 7 with a null
    // Book asks nothing; edition 5 asks whenever no number is registered.
    const bool declined = wanted && !registered &&
                          ask(CommonString::NoPersonalNumberQuestion, MessageKind::YesNoDefaultNo) == IDNO;
    return declined ? NumberCheckResult::Declined : NumberCheckResult::GoOn;
}
