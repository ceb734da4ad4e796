// A CSV text as a spreadsheet reads it, row by row: UTF-8 with its
// byte-order mark, fields quoted only where they must be, numbers with the
// user's decimal separator and fields separated by CsvFieldSeparator.
#pragma once

#include "core/results.h"
#include "ui/lab_csv.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tarvelo::ui {

class Csv {
public:
    // The text opens with UTF-8's byte-order mark: without it a spreadsheet
    // opening the file with its defaults takes it for the system's old
    // code page and garbles every accent.
    explicit Csv(std::string_view decimalSeparator)
        : separator_(CsvFieldSeparator(decimalSeparator)), decimal_(decimalSeparator), text_(kUtf8ByteOrderMark)
    {
    }

    void Row(std::initializer_list<std::string> fields)
    {
        bool first = true;
        for (const std::string& field : fields) {
            if (!first)
                text_ += separator_;
            first = false;
            text_ += Quoted(field);
        }
        text_ += "\r\n";
    }

    void EndSection() { text_ += "\r\n"; }

    [[nodiscard]] std::string Decimal(double value) const { return FormatNumber(value, decimal_); }
    [[nodiscard]] std::string Share(std::uint64_t count, std::uint64_t of) const
    {
        return Decimal(static_cast<double>(count) / static_cast<double>(of));
    }
    [[nodiscard]] const std::string& Written() const { return text_; }

private:
    // Quoted only when it must be: a field holding the separator, a quote
    // or a line break.
    [[nodiscard]] std::string Quoted(const std::string& field) const
    {
        if (field.find_first_of(std::string{separator_, '"', '\r', '\n'}) == std::string::npos)
            return field;
        std::string quoted = "\"";
        for (const char c : field)
            quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
        return quoted + '"';
    }

    char separator_;
    std::string decimal_;
    std::string text_;
};

} // namespace tarvelo::ui
