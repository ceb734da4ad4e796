// Prints the four windows' layout tables as the page receives them, so that
// the browser tests can check every control of the page against its row.
#include "web/engine/layout_json.h"

#include <cstdio>

int main()
{
    std::puts(tarvelo::web::AllLayoutsJson().c_str());
}
