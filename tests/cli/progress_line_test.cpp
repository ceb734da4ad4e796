// The progress line shows only on a terminal, only after a second, and
// leaves a clean line behind.
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

namespace tarvelo::cli {
namespace {

using namespace std::chrono_literals;

// Receives the line's output in a temporary file and reads it back as text; the file goes when the
// object does.
class Captured {
public:
    Captured() : file_(std::tmpfile(), &std::fclose) {}
    [[nodiscard]] std::FILE* stream() const { return file_.get(); }
    [[nodiscard]] std::string Text() const
    {
        std::fflush(file_.get());
        std::rewind(file_.get());
        std::string text;
        // c is an int, not a char, so that EOF stays apart from the byte values; an accented
        // letter comes back as its separate bytes.
        for (int c; (c = std::fgetc(file_.get())) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> file_;
};

TEST(ProgressLine, NothingWhenNotATerminalOrWithinTheFirstSecond)
{
    Captured notTerminal;
    {
        // The inner block destroys the line before the text is read, so anything written at
        // destruction counts too.
        ProgressLine line(notTerminal.stream(), false, 1000);
        line.Show(500, 5s);
    }
    EXPECT_EQ(notTerminal.Text(), "");

    Captured quick;
    {
        ProgressLine line(quick.stream(), true, 1000);
        line.Show(500, 900ms);
    }
    EXPECT_EQ(quick.Text(), "");
}

TEST(ProgressLine, RewritesOneLineAndWipesIt)
{
    Captured terminal;
    {
        ProgressLine line(terminal.stream(), true, 1000);
        line.Show(250, 1200ms);
        line.Show(500, 2s);
    }
    // 250 of 1000 is 25%. Two calls of Show give the first two pieces; the third, a bare return
    // and erase, comes when the line is destroyed.
    EXPECT_EQ(terminal.Text(), "\rSimulação: 25% (250 de 1000 partidas)\x1b[K"
                               "\rSimulação: 50% (500 de 1000 partidas)\x1b[K"
                               "\r\x1b[K");
}

} // namespace
} // namespace tarvelo::cli
