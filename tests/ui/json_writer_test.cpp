// The one JSON writer: text a JSON reader takes back as written, names with
// any letters or control characters in them, counts exact however large,
// and doubles with a point and every digit, under the C locale and under the
// Portuguese one alike.
#include "ui/json_writer.h"

#include "tests/support/portuguese_c_locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tarvelo::ui {
namespace {

std::string Nested()
{
    JsonWriter json;
    json.BeginObject()
        .Field("name", "Ana \"Zé\" Gonçalves\\\n\t\r\x01\x1f")
        .Field("count", std::uint64_t{9007199254740991})
        .Field("largest", std::numeric_limits<std::uint64_t>::max())
        .Field("negative", -32768)
        .Field("share", 0.465)
        .Field("third", 1.0 / 3)
        .Field("tiny", 1e-5)
        .Field("whole", 30.0)
        .Field("endless", std::numeric_limits<double>::infinity())
        .Field("enabled", true);
    json.Key("empty").BeginArray().EndArray();
    json.Key("rows").BeginArray();
    json.BeginObject().Field("x", 1).EndObject();
    json.BeginObject().Field("y", false).EndObject();
    json.Number(9.75);
    json.EndArray().EndObject();
    return json.Text();
}

const char kNested[] = R"({"name": "Ana \"Zé\" Gonçalves\\\n\t\r\u0001\u001f", "count": 9007199254740991, )"
                       R"("largest": 18446744073709551615, "negative": -32768, "share": 0.465, )"
                       R"("third": 0.3333333333333333, "tiny": 1e-05, "whole": 30, "endless": null, )"
                       R"("enabled": true, "empty": [], "rows": [{"x": 1}, {"y": false}, 9.75]})";

TEST(JsonWriter, WritesNestedValuesInOrder)
{
    EXPECT_EQ(Nested(), kNested);
}

class JsonWriterUnderPortugueseLocale : public testing::UnderPortugueseCLocale<> {};

TEST_F(JsonWriterUnderPortugueseLocale, WritesTheSameText)
{
    EXPECT_EQ(Nested(), kNested);
}

} // namespace
} // namespace tarvelo::ui
