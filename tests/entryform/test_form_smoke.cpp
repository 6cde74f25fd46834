// The form library links and a Form starts empty.
#include "Form.h"

#include <gtest/gtest.h>

TEST(FormSmoke, StartsWithoutFocusAndUnquit)
{
    lix::form::Form f;
    EXPECT_FALSE(f.quit);
    EXPECT_TRUE(f.focus.empty());
}
