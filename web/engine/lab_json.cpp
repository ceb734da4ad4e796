/*
 * Turns a lab view into one JSON object for the page to draw, and a simulation run into a line of
 * numbers and back. LabViewJson opens an object for each section and WriteContent adds the fields
 * of whichever content the section holds, all through one JsonWriter whose text is taken at the
 * end. RunNumbers and ReadRunNumbers are tied by nothing but the order of the numbers: a change to
 * one must be made in the other too, or counts would be read into the wrong places.
 */
#include "web/engine/lab_json.h"

#include "ui/svg_text.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace tarvelo::web {
namespace {

// Needs an object open in the writer. An empty list still gives its key with an empty array, so
// the key is there whatever the content.
void Strings(ui::JsonWriter& json, std::string_view key, const std::vector<std::string>& texts)
{
    json.Key(key).BeginArray();
    for (const std::string& text : texts)
        json.String(text);
    json.EndArray();
}

const char* KindOf(ui::LabControlKind kind)
{
    switch (kind) {
    case ui::LabControlKind::Field:
        return "field";
    case ui::LabControlKind::Button:
        return "button";
    case ui::LabControlKind::Progress:
        return "progress";
    }
    // Reached just by a value that is none of the enumerators above.
    return "";
}

// The fields of a section's content, into the section's object.
void WriteContent(ui::JsonWriter& json, const ui::LabSectionContent& content)
{
    // Compiled once for each type the content can hold, with the branches of the other types
    // dropped, so each branch may use members its own type alone has. The "kind" written first in
    // each branch tells the page which fields follow.
    const auto write = [&](const auto& part) {
        using Content = std::decay_t<decltype(part)>;
        if constexpr (std::is_same_v<Content, ui::LabHeading>) {
            json.Field("kind", "heading").Field("text", part.text).Field("minor", part.minor);
        } else if constexpr (std::is_same_v<Content, ui::LabSentences>) {
            json.Field("kind", "sentences").Field("news", part.news);
            Strings(json, "lines", part.lines);
        } else if constexpr (std::is_same_v<Content, ui::LabTable>) {
            json.Field("kind", "table").Field("caption", part.caption).Field("firstColumnHeads", part.firstColumnHeads);
            Strings(json, "columns", part.columns);
            json.Key("rows").BeginArray();
            for (const auto& row : part.rows) {
                json.BeginArray();
                for (const std::string& cell : row)
                    json.String(cell);
                json.EndArray();
            }
            // The rows are an array of arrays, but the colours go out as one flat array in the
            // order the table keeps them.
            json.EndArray().Key("colours").BeginArray();
            for (const ui::CellColours& cell : part.colours)
                json.BeginObject()
                    .Field("background", ui::svg::ColourText(cell.background))
                    .Field("foreground", ui::svg::ColourText(cell.foreground))
                    .EndObject();
            json.EndArray();
        } else if constexpr (std::is_same_v<Content, ui::LabPlot>) {
            // The plot's name goes out as "label" because LabViewJson has already written the
            // section's own "name" into this same object.
            json.Field("kind", "plot")
                .Field("svg", part.svg)
                .Field("label", part.name)
                .Field("description", part.description);
        } else {
            // The branch for what is left, with no type test of its own: a content type added
            // later lands here unless it gets a branch above, and then compiles only if it has
            // these members.
            json.Field("kind", "controls").Field("sentence", part.sentence).Key("controls").BeginArray();
            for (const ui::LabControl& control : part.controls)
                json.BeginObject()
                    .Field("kind", KindOf(control.kind))
                    .Field("name", control.name)
                    .Field("caption", control.caption)
                    .Field("text", control.text)
                    .Field("counts", control.counts)
                    .Field("value", control.value)
                    .Field("maximum", control.maximum)
                    .Field("enabled", control.enabled)
                    .Field("shown", control.shown)
                    .EndObject();
            json.EndArray();
        }
    };
    std::visit(write, content);
}

} // namespace

std::string LabViewJson(const ui::LabView& view)
{
    ui::JsonWriter json;
    json.BeginObject().Field("title", view.title).Key("sections").BeginArray();
    for (const ui::LabSection& section : view.sections) {
        // The object stays open across WriteContent, which adds its fields beside these two and
        // neither opens nor closes the section.
        json.BeginObject().Field("name", section.name).Field("empty", ui::IsEmpty(section));
        WriteContent(json, section.content);
        json.EndObject();
    }
    json.EndArray().EndObject();
    return json.Text();
}

// seed, matches, player1Wins, player2Wins, throws, reserveHandedOut, the
// matches by throws, then each running point's matches and wins.
std::string RunNumbers(const ui::SimulationRun& run)
{
    const lab::SimulationTally& tally = run.result.tally;
    std::string text;
    // The space goes before each number but the first, so the text neither starts nor ends with
    // one.
    const auto add = [&](std::uint64_t number) {
        if (!text.empty())
            text += ' ';
        text += std::to_string(number);
    };
    // ReadRunNumbers takes these six by position, as read[0] to read[5].
    for (const std::uint64_t number :
         {run.seed, tally.matches, tally.player1Wins, tally.player2Wins, tally.throws, tally.reserveHandedOut})
        add(number);
    // No length is written for this list or for the points: the reader knows this one's size from
    // its own tally and takes the rest as points.
    for (const std::uint64_t matches : tally.matchesByThrows)
        add(matches);
    for (const lab::FrequencyPoint& point : run.result.points) {
        add(point.matches);
        add(point.player1Wins);
    }
    return text;
}

// Splits the text into numbers first and gives them meaning afterwards, so a run is filled in only
// once the count is known to fit. Empty text yields no numbers and is refused by that count.
std::optional<ui::SimulationRun> ReadRunNumbers(std::string_view numbers)
{
    std::vector<std::uint64_t> read;
    const char* at = numbers.data();
    const char* const end = numbers.data() + numbers.size();
    while (at < end) {
        std::uint64_t number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // Refuses a number too big for 64 bits, a sign, a letter, or a second space in a row,
        // since from_chars skips no blanks. What follows a number must be a space or the end.
        if (error != std::errc{} || (next < end && *next != ' '))
            return std::nullopt;
        read.push_back(number);
        at = next < end ? next + 1 : next;
    }
    ui::SimulationRun run;
    lab::SimulationTally& tally = run.result.tally;
    // The size comes from the tally of a new run, so both sides must agree on it. With 4 entries
    // there, fixed is 10: 14 numbers give two points, while 13 leave three over, an odd count, and
    // are refused.
    const std::size_t fixed = 6 + tally.matchesByThrows.size();
    // The length is tested first because the subtraction is unsigned and would wrap round on a
    // shorter list.
    if (read.size() < fixed || (read.size() - fixed) % 2 != 0)
        return std::nullopt;
    run.seed = read[0];
    tally.matches = read[1];
    tally.player1Wins = read[2];
    tally.player2Wins = read[3];
    tally.throws = read[4];
    tally.reserveHandedOut = read[5];
    for (std::size_t i = 0; i < tally.matchesByThrows.size(); ++i)
        tally.matchesByThrows[i] = read[6 + i];
    for (std::size_t i = fixed; i < read.size(); i += 2)
        run.result.points.push_back({read[i], read[i + 1]});
    return run;
}

} // namespace tarvelo::web
