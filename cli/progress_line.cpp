/*
 * Writes the progress over itself with a carriage return and remembers in shown_ whether there is
 * anything to wipe, so a repeated Clear writes nothing.
 */
#include "cli/progress_line.h"

#include "core/results.h"
#include "core/texts.h"

#include <string>

namespace tarvelo::cli {

using namespace std::chrono_literals;

ProgressLine::ProgressLine(std::FILE* stream, bool terminal, std::uint64_t total)
    : stream_(stream), terminal_(terminal), total_(total)
{
}

ProgressLine::~ProgressLine()
{
    Clear();
}

void ProgressLine::Show(std::uint64_t done, std::chrono::steady_clock::duration elapsed)
{
    if (!terminal_ || elapsed < 1s || total_ == 0)
        return;
    // The closing escape erases what a longer earlier line left. The percentage is cut, not
    // rounded: 999 of 1000 gives 99.
    const std::string line = "\r" +
                             Filled(Text("Simulação: {percent}% ({done} de {total} partidas)"),
                                    {{"percent", FormatNumber(done * 100 / total_)}, {"done", FormatNumber(done)},
                                     {"total", FormatNumber(total_)}}) +
                             "\x1b[K";
    std::fputs(line.c_str(), stream_);
    // No line break ends the text, so a buffered stream needs the flush to show it.
    std::fflush(stream_);
    shown_ = true;
}

void ProgressLine::Clear()
{
    if (!shown_)
        return;
    std::fputs("\r\x1b[K", stream_);
    std::fflush(stream_);
    shown_ = false;
}

} // namespace tarvelo::cli
