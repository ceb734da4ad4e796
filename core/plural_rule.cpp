/*
 * Reads the plural expression of a catalogue header into a tree once, then walks that tree for a
 * count. The constructor cuts the number of forms and the expression out of the header and hands
 * the expression to Reader, whose methods descend from the loosest operator to the tightest and
 * share one position and one failure flag. If either part does not read, root_ stays null and
 * FormOf uses its built-in choice.
 */
#include "core/plural_rule.h"

#include <cctype>
#include <iterator>

namespace tarvelo {

// One node of the expression: a number, n, or an operator over its operands.
struct PluralRule::Node {
    std::string_view op; // "n", "#" (a number), or the operator's spelling (static texts)
    std::uint64_t number = 0;
    std::unique_ptr<Node> a, b, c;

    // Recursion over unsigned 64-bit numbers: comparisons yield 0 or 1, and n - 1 wraps to the
    // largest value when n is 0. For "n%10==1 ? 0 : 1" and 21, the remainder is 1, the test holds
    // and the result is 0.
    [[nodiscard]] std::uint64_t Value(std::uint64_t n) const
    {
        if (op == "n")
            return n;
        if (op == "#")
            return number;
        if (op == "?")
            return a->Value(n) ? b->Value(n) : c->Value(n);
        if (op == "!")
            return !a->Value(n);
        if (op == "&&")
            return a->Value(n) && b->Value(n);
        if (op == "||")
            return a->Value(n) || b->Value(n);
        const std::uint64_t x = a->Value(n);
        const std::uint64_t y = b->Value(n);
        if (op == "==") return x == y;
        if (op == "!=") return x != y;
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        if (op == ">=") return x >= y;
        if (op == "+") return x + y;
        if (op == "-") return x - y;
        if (op == "*") return x * y;
        // Dividing an integer by zero is undefined in C++, so a zero divisor gives 0 here and for
        // the remainder.
        if (op == "/") return y ? x / y : 0;
        if (op == "%") return y ? x % y : 0;
        return 0;
    }
};

namespace {

using Node = PluralRule::Node;
using NodePtr = std::unique_ptr<Node>;

// A recursive-descent reader of gettext's grammar, C's precedence from the
// ternary down to the unary "!"; any fault leaves it failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // Gives null on a fault or when text remains after the optional semicolon, so a partly read
    // rule is not used.
    NodePtr Whole()
    {
        NodePtr node = Ternary();
        Skip();
        if (pos_ < text_.size() && text_[pos_] == ';')
            ++pos_;
        Skip();
        return ok_ && pos_ == text_.size() ? std::move(node) : nullptr;
    }

private:
    void Skip()
    {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_])))
            ++pos_;
    }

    bool Take(std::string_view token)
    {
        Skip();
        if (text_.substr(pos_, token.size()) != token)
            return false;
        // "<" must not take the first half of "<=", nor "!" of "!=".
        if (token.size() == 1 && pos_ + 1 < text_.size() && text_[pos_ + 1] == '=' &&
            (token == "<" || token == ">" || token == "!"))
            return false;
        pos_ += token.size();
        return true;
    }

    static NodePtr Make(std::string_view op, NodePtr a, NodePtr b = nullptr, NodePtr c = nullptr)
    {
        auto node = std::make_unique<Node>();
        node->op = op;
        node->a = std::move(a);
        node->b = std::move(b);
        node->c = std::move(c);
        return node;
    }

    // Both branches are read by Ternary again, so chains group to the right: "n==1 ? 0 : n==2 ? 1
    // : 2" tests n==2 when n==1 is false.
    NodePtr Ternary()
    {
        NodePtr condition = Binary(0);
        if (!Take("?"))
            return condition;
        NodePtr yes = Ternary();
        if (!Take(":"))
            ok_ = false;
        NodePtr no = Ternary();
        return Make("?", std::move(condition), std::move(yes), std::move(no));
    }

    // Each level's operators, loosest first.
    NodePtr Binary(std::size_t level)
    {
        static constexpr std::string_view kLevels[][4] = {
            {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"},
        };
        if (level == std::size(kLevels))
            return Unary();
        NodePtr left = Binary(level + 1);
        for (bool more = true; more && ok_;) {
            more = false;
            for (std::string_view op : kLevels[level]) {
                // Shorter rows are padded with empty views, which Take would accept without moving
                // on, so the loop would not end if they were tried.
                if (!op.empty() && Take(op)) {
                    // What was read so far becomes the left operand, so 7 - 2 - 1 is (7 - 2) - 1,
                    // which is 4.
                    left = Make(op, std::move(left), Binary(level + 1));
                    more = true;
                    break;
                }
            }
        }
        return left;
    }

    NodePtr Unary()
    {
        if (Take("!"))
            return Make("!", Unary());
        if (Take("(")) {
            NodePtr inner = Ternary();
            if (!Take(")"))
                ok_ = false;
            return inner;
        }
        Skip();
        if (Take("n"))
            return Make("n", nullptr);
        auto number = std::make_unique<Node>();
        number->op = "#";
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_])))
            number->number = number->number * 10 + static_cast<std::uint64_t>(text_[pos_++] - '0');
        // A number needs at least one digit; this also makes an empty expression fail.
        if (pos_ == start)
            ok_ = false;
        return number;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

std::string_view After(std::string_view text, std::string_view key)
{
    const std::size_t at = text.find(key);
    return at == std::string_view::npos ? std::string_view{} : text.substr(at + key.size());
}

} // namespace

PluralRule::PluralRule(std::string_view header)
{
    const std::string_view line = After(header, "Plural-Forms:");
    const std::string_view rest = line.substr(0, line.find('\n'));
    const std::string_view forms = After(rest, "nplurals=");
    // This does not match inside "nplurals=", which has an "s" before the equals sign.
    const std::string_view expression = After(rest, "plural=");
    unsigned long count = 0;
    for (char c : forms.substr(0, forms.find(';')))
        if (std::isdigit(static_cast<unsigned char>(c)))
            count = count * 10 + static_cast<unsigned long>(c - '0');
    NodePtr root = Reader(expression).Whole();
    // Both fields are set together or not at all, so the defaults, two forms and no tree, stay
    // consistent.
    if (count > 0 && root) {
        forms_ = count;
        root_ = std::move(root);
    }
}

// The destructor and the moves are defaulted here because unique_ptr needs the complete Node to
// delete it.
PluralRule::~PluralRule() = default;
PluralRule::PluralRule(PluralRule&&) noexcept = default;
PluralRule& PluralRule::operator=(PluralRule&&) noexcept = default;

unsigned long PluralRule::FormOf(std::uint64_t count) const
{
    // Without a tree, 1 takes form 0 and other counts, 0 included, take form 1. A form outside the
    // range becomes 0: with two forms, a result of 2 gives 0.
    const std::uint64_t form = root_ ? root_->Value(count) : (count != 1);
    return form < forms_ ? static_cast<unsigned long>(form) : 0;
}

} // namespace tarvelo
