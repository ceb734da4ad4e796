// The program's windows under a screen reader that listens from before the
// first window is made.
#pragma once

#include "program_windows.h"
#include "screen_reader.h"

#include <gtest/gtest.h>

namespace tarvelo::testing {

class ReaderTest : public ::testing::Test {
protected:
    ScreenReader reader; // first, so it hears the windows being made
    ProgramWindows program;
};

} // namespace tarvelo::testing
