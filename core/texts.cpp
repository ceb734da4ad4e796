/*
 * Looks up the program's texts in catalogues compiled into it and fills in their placeholders. The
 * catalogues are built once on first use and then stay in place, and one shared atomic pointer
 * says which of them is current. ChooseLanguage moves that pointer; Text and PluralText load it
 * once per call, search the catalogue by id and fall back to the caller's own words when nothing
 * is found. Filled works on the resulting text and knows nothing of catalogues.
 */
#include "core/texts.h"

#include "core/compiled_catalogues.h"
#include "core/plural_rule.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace tarvelo {
namespace {

// A catalogue in gettext's .mo form, read in place: a header, then two tables
// of (length, offset) pairs, the ids sorted as C strings and their
// translations in the same order. A plural entry's id is "one\0many" and its
// translation each form in turn, separated by a NUL.
class MoCatalogue {
public:
    explicit MoCatalogue(const CompiledCatalogue& compiled)
        : code_(compiled.code), bytes_(compiled.bytes), size_(compiled.size), rule_(Header())
    {
    }

    [[nodiscard]] std::string_view Code() const { return code_; }

    // The whole translation of an id (every form of a plural one), or an
    // empty view when the catalogue lacks it.
    [[nodiscard]] std::string_view Find(std::string_view id) const
    {
        if (!Valid())
            return {};
        // Halves the range low..high-1 until the id is met or the range is empty. The comparison
        // takes bytes as unsigned, as the order of C strings does; a different order would make
        // the search miss entries. Only the part before the NUL is compared, so a plural entry is
        // found by its singular.
        std::uint32_t low = 0;
        std::uint32_t high = Word(8);
        while (low < high) {
            const std::uint32_t middle = low + (high - low) / 2;
            const std::string_view key = Entry(Word(12), middle);
            const std::string_view singular = key.substr(0, key.find('\0'));
            const int order = singular.compare(id);
            if (order == 0)
                return Entry(Word(16), middle);
            if (order < 0)
                low = middle + 1;
            else
                high = middle;
        }
        return {};
    }

    [[nodiscard]] const PluralRule& Rule() const { return rule_; }

private:
    static constexpr std::uint32_t kMagic = 0x950412de;

    // A catalogue that is too short or in the other byte order fails here, so its lookups come
    // back empty and the ids are shown.
    [[nodiscard]] bool Valid() const { return size_ >= 28 && Word(0) == kMagic; }

    [[nodiscard]] std::uint32_t Word(std::size_t at) const
    {
        std::uint32_t word = 0;
        if (at + 4 <= size_)
            std::memcpy(&word, bytes_ + at, 4); // msgfmt writes the build machine's order
        return word;
    }

    [[nodiscard]] std::string_view Entry(std::uint32_t table, std::uint32_t index) const
    {
        const std::uint32_t length = Word(table + 8 * std::size_t{index});
        const std::uint32_t offset = Word(table + 8 * std::size_t{index} + 4);
        // The sum is made in size_t so that, where that type has 64 bits, two large 32-bit values
        // cannot wrap past the check.
        if (std::size_t{offset} + length > size_)
            return {};
        return {reinterpret_cast<const char*>(bytes_) + offset, length};
    }

    // The header is the translation of the empty id.
    [[nodiscard]] std::string_view Header() const
    {
        return Valid() && Word(8) > 0 && Entry(Word(12), 0).empty() ? Entry(Word(16), 0) : std::string_view{};
    }

    std::string_view code_;
    const unsigned char* bytes_;
    std::size_t size_;
    // Must stay declared after bytes_ and size_: members are initialised in this order, and
    // Header() reads both to build the rule.
    PluralRule rule_;
};

const std::vector<MoCatalogue>& Catalogues()
{
    // Never changed once built, so pointers to its elements stay good for the rest of the run.
    static const std::vector<MoCatalogue> catalogues = [] {
        std::vector<MoCatalogue> all;
        for (std::size_t i = 0; i < kCompiledCatalogueCount; ++i)
            all.emplace_back(kCompiledCatalogues[i]);
        return all;
    }();
    return catalogues;
}

constexpr std::string_view kOwnLanguage = "pt_PT";

const MoCatalogue* Named(std::string_view code)
{
    for (const MoCatalogue& catalogue : Catalogues())
        if (catalogue.Code() == code)
            return &catalogue;
    return nullptr;
}

// Chosen once at the start, before any thread that shows a text runs; read
// from the simulation's threads too, hence atomic.
std::atomic<const MoCatalogue*>& Chosen()
{
    static std::atomic<const MoCatalogue*> chosen{Named(kOwnLanguage)};
    return chosen;
}

// Skips one NUL per index: in "a\0b\0c", index 2 drops "a" and "b" and gives "c". Too few forms
// give an empty view.
std::string_view Form(std::string_view forms, unsigned long index)
{
    for (; index > 0; --index) {
        const std::size_t end = forms.find('\0');
        if (end == std::string_view::npos)
            return {};
        forms.remove_prefix(end + 1);
    }
    return forms.substr(0, forms.find('\0'));
}

} // namespace

std::string Text(std::string_view id)
{
    const MoCatalogue* catalogue = Chosen().load();
    const std::string_view found = catalogue ? catalogue->Find(id) : std::string_view{};
    // An entry with plural forms gives its first one here, and an empty translation counts as
    // none.
    return std::string(found.empty() ? id : found.substr(0, found.find('\0')));
}

std::string PluralText(std::string_view one, std::string_view many, std::uint64_t count)
{
    const MoCatalogue* catalogue = Chosen().load();
    if (catalogue) {
        // The entry is looked up by the singular alone; the other text serves just as a fallback.
        // Rule and forms come from the same loaded pointer, so they belong to one language.
        const std::string_view form = Form(catalogue->Find(one), catalogue->Rule().FormOf(count));
        if (!form.empty())
            return std::string(form);
    }
    return std::string(count == 1 ? one : many);
}

std::string Filled(std::string_view text, Placeholders values)
{
    std::string filled;
    filled.reserve(text.size());
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
        // Without a complete pair of braces ahead, the rest is copied as it is.
        if (close == std::string_view::npos) {
            filled += text;
            break;
        }
        filled += text.substr(0, open);
        const std::string_view name = text.substr(open + 1, close - open - 1);
        const auto* value = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
        // A value goes straight to the output and is not searched again, so a player's name
        // containing "{name}" is shown as typed.
        if (value != values.end())
            filled += value->second;
        else
            filled += text.substr(open, close - open + 1);
        text.remove_prefix(close + 1);
    }
    return filled;
}

std::vector<std::string_view> CompiledLanguages()
{
    std::vector<std::string_view> codes;
    for (const MoCatalogue& catalogue : Catalogues())
        codes.push_back(catalogue.Code());
    return codes;
}

bool ChooseLanguage(std::string_view code)
{
    // The exact code is tried first, so that "pt_BR" would not settle for an earlier "pt_PT" if
    // both were compiled in. The loop below then stops at once.
    const MoCatalogue* found = Named(code);
    const std::string_view language = code.substr(0, code.find('_'));
    for (const MoCatalogue& catalogue : Catalogues()) {
        if (found)
            break;
        if (catalogue.Code().substr(0, catalogue.Code().find('_')) == language)
            found = &catalogue;
    }
    // Returning before the store keeps the earlier choice when no catalogue fits.
    if (!found)
        return false;
    Chosen().store(found);
    return true;
}

std::string_view ChosenLanguage()
{
    const MoCatalogue* catalogue = Chosen().load();
    return catalogue ? catalogue->Code() : kOwnLanguage;
}

} // namespace tarvelo
