/*
 * Fills two message templates with text arguments and compares the whole sentence, so swapped
 * limits would show.
 */
#include <gtest/gtest.h>

#include "platform/corvix/FieldMessages.h"

namespace Cvx {

TEST(Messages, TheFieldChecksNameBothLimits) {
    EXPECT_EQ(MSG_STRING_INCORRECT_LENGTH.Text("1", "31"), "The text must have from 1 to 31 characters.");
    EXPECT_EQ(MSG_INT_OUT_OF_RANGE.Text("-5", "200"), "Enter a whole number from -5 to 200.");
}

}  // namespace Cvx
