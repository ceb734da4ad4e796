// The command line's modes linked alone, as nothing but the command line's
// own library brings them: what this program needs, the command line needs.
#include "cli/run_command_line.h"

#include <variant>

int main(int argc, char** argv)
{
    const auto asked = tarvelo::cli::RunCommandLine(argc, argv);
    const int* status = std::get_if<int>(&asked);
    return status ? *status : 0;
}
