// A catalogue's plural rule, as its header writes it in C's syntax
// ("plural=(n != 1);", or Polish's longer ternaries): which of a text's
// plural forms a count takes. Read once per catalogue, evaluated per text.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace tarvelo {

class PluralRule {
public:
    // The rule of the header line "Plural-Forms: nplurals=…; plural=…;";
    // a header without one, or one that does not read, gives English's
    // (the first form for one, the second for the rest), as gettext does.
    explicit PluralRule(std::string_view header);
    ~PluralRule();
    PluralRule(PluralRule&&) noexcept;
    PluralRule& operator=(PluralRule&&) noexcept;

    // The index of the form the count takes, below nplurals.
    [[nodiscard]] unsigned long FormOf(std::uint64_t count) const;

    struct Node;

private:
    std::unique_ptr<Node> root_;
    unsigned long forms_ = 2;
};

} // namespace tarvelo
