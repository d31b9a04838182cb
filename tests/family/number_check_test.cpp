/*
 * Runs the checks of the corporate and the personal number with scripted answers and compares the
 * result, the message that was asked and what is left of the number. The checks ask through a
 * callback, so each table row plays the user.
 */
#include "family/number_check.h"

#include <gtest/gtest.h>

#include "base/com_object.h"
#include "family/common_strings.h"

namespace {

using enum NumberCheckResult;
using namespace CommonString;

// Passes the number to the real CheckHojinBango, so the table exercises the true digit rule. With
// clears off, the number stays and the call returns 0.
class NumberBook : public ComObject<ITodokedeValidateHojinBangoBook> {
public:
    HojinBangoResult __stdcall ValidateHojinBango() override { return CheckHojinBango(number); }
    int __stdcall ClearHojinBango() override {
        if (clears) number.clear();
        return clears;
    }
    std::string __stdcall GetHojinBango() override { return number; }
    int __stdcall CheckDateItems() override { return closed; }

    std::string number;
    bool clears = true;
    bool closed = false;
};

// Notes the one question that it is asked.
AskUser Answering(int button, int& question) {
    return [button, &question](int messageId, MessageKind) {
        // A second question would find the first message id instead of 0 and fail. The caller's
        // variable is held by reference and must outlive the callback.
        EXPECT_EQ(std::exchange(question, messageId), 0);
        return button;
    };
}

TEST(NumberCheck, AWrongCorporateNumberIsClearedOrStopsThePrint) {
    // The last twelve digits of 8700110005901 have the weighted sum 37, and 9 - 37 % 9 = 8 is its
    // first digit, so a leading 1 is wrong. IDYES clears a wrong number and goes on; when clearing
    // fails, the number stays and the result is NumberLeftWrong.
    const struct {
        const char* number;
        int answer;
        bool clears;
        int question;
        NumberCheckResult result;
        bool kept;
    } cases[] = {
        {"8700110005901", IDNO, true, 0, GoOn, true},
        {"", IDNO, true, NoCorporateNumberQuestion, Declined, false},
        {"", IDYES, true, NoCorporateNumberQuestion, GoOn, false},
        {"1700110005901", IDNO, true, WrongNumberQuestion, NumberLeftWrong, true},
        {"1700110005901", IDYES, true, WrongNumberQuestion, GoOn, false},
        {"1700110005901", IDYES, false, WrongNumberQuestion, NumberLeftWrong, true},
        {"870011000590A", IDNO, true, WrongNumberQuestion, NumberLeftWrong, true},
        {"870011000590", IDNO, true, WrongLengthQuestion, NumberLeftWrong, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        NumberBook book;
        book.number = c.number;
        book.clears = c.clears;
        int question = 0;
        EXPECT_EQ(CheckCorporateNumber(book, Answering(c.answer, question)), c.result);
        EXPECT_EQ(question, c.question);
        EXPECT_EQ(!book.number.empty(), c.kept);
    }
}

TEST(NumberCheck, AMissingPersonalNumberIsQuestionedWhereTheEditionWantsOne) {
    // Edition 4 asks even with closed off, edition 6 only with it on, and a registered number
    // always prevents the question.
    const struct {
        int edition;
        bool closed;
        bool registered;
        bool asked;
    } cases[] = {
        {4, false, false, true},  {4, false, true, false}, {6, false, false, false},
        {7, false, false, false}, {6, true, false, true},  {6, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        NumberBook book;
        book.closed = c.closed;
        // Declined needs both a question and IDNO; a row without a question goes on whichever
        // button is set.
        for (const int answer : {IDYES, IDNO}) {
            int question = 0;
            EXPECT_EQ(CheckPersonalNumber(&book, c.edition, c.registered, Answering(answer, question)),
                      c.asked && answer == IDNO ? Declined : GoOn);
            EXPECT_EQ(question, c.asked ? NoPersonalNumberQuestion : 0);
        }
    }
}

}  // namespace
