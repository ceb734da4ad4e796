// The catalogues the build compiled into the program: each po/*.po made into
// gettext's binary form by msgfmt and embedded as bytes (cmake/Catalogues.cmake),
// so no file is read at run time, on the desktop or in the page.
#pragma once

#include <cstddef>
#include <string_view>

namespace tarvelo {

struct CompiledCatalogue {
    std::string_view code; // "pt_PT", "en"
    const unsigned char* bytes;
    std::size_t size;
};

extern const CompiledCatalogue kCompiledCatalogues[];
extern const std::size_t kCompiledCatalogueCount;

} // namespace tarvelo
