/*
 * Builds both on first use; later calls return the same object.
 */
#include "app/module1.h"

namespace tarvelo::app {

Module1& TheModule()
{
    static Module1 module;
    return module;
}

} // namespace tarvelo::app
