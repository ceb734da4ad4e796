// A test fixture that runs under the C library's real Portuguese locale, as
// the desktop program does for a Portuguese user once Qt has started: printf
// then writes a comma. The locale must be there (scripts/install-deps test
// generates it); a machine without it fails the test rather than passing
// it under the C locale, where the fault it looks for cannot show.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace tarvelo::testing {

template <typename Base = ::testing::Test>
class UnderPortugueseCLocale : public Base {
protected:
    void SetUp() override
    {
        previous_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "pt_PT.UTF-8"), nullptr)
            << "the locale pt_PT.UTF-8 is missing: scripts/install-deps test generates it";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }

private:
    std::string previous_;
};

} // namespace tarvelo::testing
