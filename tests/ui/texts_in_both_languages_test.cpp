// Every window, message and lab section in each language: a table with one
// column per language, and the marked pseudo-language, in which every text
// that reaches a front end must carry the catalogue's marks.
#include "core/session.h"
#include "core/texts.h"
#include "lab/class_spread.h"
#include "tests/support/lab_runs.h"
#include "tests/support/scripted_dice.h"
#include "tests/support/scripted_throws.h"
#include "ui/board_layout.h"
#include "ui/board_view.h"
#include "ui/count_reading.h"
#include "ui/dialogs.h"
#include "ui/front_end.h"
#include "ui/game_flow.h"
#include "ui/instructions_layout.h"
#include "ui/lab_csv.h"
#include "ui/lab_names.h"
#include "ui/lab_plot.h"
#include "ui/lab_view.h"
#include "ui/rule_choice.h"
#include "ui/rule_names.h"
#include "ui/results_layout.h"
#include "ui/throw_announcement.h"
#include "ui/title_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace tarvelo::ui {
namespace {

using tarvelo::testing::Faces;
using tarvelo::testing::FacesFor;
using tarvelo::testing::ScriptedDice;

// Chooses a language for one test and gives the program's own back after.
class InLanguage : public ::testing::Test {
protected:
    // The chosen language is shared by the whole program and would last into the next test. gtest
    // runs TearDown even when an ASSERT has ended the test early.
    void TearDown() override { ChooseLanguage("pt_PT"); }
};

// Every text the flow hands a front end, in order.
struct TextRecorder final : FrontEnd, Dialogs {
    void ShowTitle() override {}
    void HideTitle() override {}
    void ShowBoard(const BoardView& view) override { Board(view); }
    void DrawBoard(const BoardView& view) override { Board(view); }
    // Answers at once, inside the call, as the two dialogs below do, so the flow goes on with no
    // event loop and Match can drive it in a plain loop.
    void PaintBoard(Answer<> painted) override { painted(); }
    void FocusBoard(BoardFocus) override {}
    void Announce(const std::string& sentence) override { Keep(said, sentence); }
    void HideBoard() override {}
    void ShowResults(const SessionResults&) override {}
    void ShowInstructions() override {}
    void EndProgram() override {}
    [[nodiscard]] std::string DecimalSeparator() const override { return ","; }
    void AskText(const std::string& prompt, const std::string&, Answer<std::string> typed) override
    {
        // Kept before answering, because the answer may run further steps of the flow, which keep
        // texts of their own, and messages is read by position.
        Keep(messages, prompt);
        // An empty name brings no letters of its own into the sentences, where they would count as
        // words from outside the catalogue.
        typed("");
    }
    void ShowMessage(const std::string& prompt, const std::string&, Answer<> dismissed) override
    {
        Keep(messages, prompt);
        dismissed();
    }
    void Board(const BoardView& view)
    {
        for (const std::string* text : {&view.die1.spoken, &view.die2.spoken, &view.pileSpoken,
                                        &view.player1GridSpoken, &view.player2GridSpoken})
            texts.push_back(*text);
    }
    void Keep(std::vector<std::string>& kind, const std::string& text)
    {
        kind.push_back(text);
        texts.push_back(text);
    }
    std::vector<std::string> messages; // the prompts and message boxes
    std::vector<std::string> said;     // the screen reader's sentences
    std::vector<std::string> texts;    // everything, the board's too
};

// A whole match through the flow, the second player taking every throw, so
// that the reserve changes hands; then a new match.
TextRecorder Match()
{
    // The recorder is built before the flow that uses it, and serves both as its dialogs and as
    // its front end.
    Session session;
    ScriptedDice dice;
    TextRecorder recorder;
    GameFlow flow(session, dice, recorder);
    flow.ShowTitleOn(recorder);
    flow.OnStart();
    // Each throw gives the second player 2 chips, so fifteen of them take the 30 of the pile and
    // the sixteenth is left for the reserve.
    for (int i = 0; i < 16; ++i) {
        const Faces faces = FacesFor(Player::Second);
        dice.Add(faces.die1, faces.die2);
        flow.OnThrow();
    }
    // Its sentence is the last one said, which the NewMatch row reads. Other rows take messages by
    // position, 0 for the first prompt, 2 for the end of the match and 3 for the winner, so a
    // message box added earlier in the flow would shift them.
    flow.OnNewMatch();
    return recorder;
}

using tarvelo::testing::Odds;
using tarvelo::testing::Simulated;

// Every text of the lab with a run, a game and the class's fields filled,
// the throws' field refused.
std::vector<std::string> LabTexts()
{
    LabFacts facts{Odds(), {10, 4}, Simulated(1000, 3), GameTally{{3, 1}, ""}};
    // The "x" is no number, so the view also carries the sentence that refuses a field.
    facts.fields = {.matches = "1000", .seed = "3", .classMatches = "10", .classWins = "4", .classThrows = "x", .groupName = ""};
    // Made into a string here, in the language chosen at the time, so ChooseLanguage has to come
    // before a call of LabTexts.
    facts.run.status = Text(kRunFinished);
    facts.savesFiles = true;
    // Every newer section filled: matches watched, classes simulated, another
    // rule run and searched, this game's record, the groups, the printing.
    facts.watch.matches.emplace(3);
    facts.watch.matches->PlayMatch();
    facts.watch.matches->PlayMatch();
    facts.classes.spread = lab::SimulateClasses(20, 10, 3);
    // The pile is edited before the run and the search, since a run is dropped when the rule
    // changes.
    EditRuleField(facts.rules, lab_window::kRulePile, "40");
    PressRuleButton(facts.rules, lab_window::kRuleRun, "3");
    PressRuleButton(facts.rules, lab_window::kRuleFindFairest, "3");
    facts.gameRecord.emplace();
    facts.gameRecord->throwsByDifference = {4, 3, 2, 1, 1, 0};
    facts.gameRecord->matchesByThrows[22] = 1;
    // The groups' names are the players' own, digits here.
    facts.groups = {{"11", 10, 4}, {"12", 0, 0}, {"13", 400, 150}};
    facts.prints = true;
    const LabView view = LabViewOf(facts, ",");
    std::vector<std::string> texts{view.title};
    // A picture's words are the text between its elements' tags.
    const auto addWords = [&texts](const std::string& svg) {
        // Each closing bracket is paired with the next opening one and what lies between is kept.
        // Two tags side by side give open equal to close + 1, an empty span that is passed over;
        // after the last tag there is no opening bracket and nothing is added.
        for (std::size_t close = svg.find('>'); close != std::string::npos; close = svg.find('>', close + 1)) {
            const std::size_t open = svg.find('<', close);
            if (open != std::string::npos && open > close + 1)
                texts.push_back(svg.substr(close + 1, open - close - 1));
        }
    };
    // std::visit calls this with whichever kind of content a section holds. The last branch takes
    // any kind not named before it and needs a sentence and controls, so a new kind without them
    // does not compile until it has its own branch.
    const auto add = [&texts, &addWords](const auto& content) {
        using Content = std::decay_t<decltype(content)>;
        if constexpr (std::is_same_v<Content, LabHeading>) {
            texts.push_back(content.text);
        } else if constexpr (std::is_same_v<Content, LabSentences>) {
            texts.insert(texts.end(), content.lines.begin(), content.lines.end());
        } else if constexpr (std::is_same_v<Content, LabTable>) {
            texts.push_back(content.caption);
            texts.insert(texts.end(), content.columns.begin(), content.columns.end());
            for (const auto& row : content.rows)
                texts.insert(texts.end(), row.begin(), row.end());
        } else if constexpr (std::is_same_v<Content, LabPlot>) {
            texts.insert(texts.end(), {content.name, content.description});
            addWords(content.svg);
        } else {
            texts.push_back(content.sentence);
            for (const LabControl& control : content.controls)
                texts.insert(texts.end(), {control.caption, control.accessibleName});
        }
    };
    for (const LabSection& section : view.sections)
        std::visit(add, section.content);
    // This picture is drawn straight from the odds and the simulation, not taken from a section of
    // the view, so its words are added apart.
    addWords(LabPlotSvg(Odds(), *facts.simulation, ","));
    // The CSV's headings and names, field by field, after its byte-order mark.
    const std::string csv = SimulationCsv(Odds(), *facts.simulation, ",").substr(3);
    // Fields end at a semicolon or a line end, and the decimal comma stays inside: "12;48,07" and
    // a line end give "12" and "48,07". The byte-order mark is cut off first because HasLetters
    // would take its three bytes for letters.
    std::string field;
    for (const char c : csv) {
        if (c == ';' || c == '\n') {
            texts.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return texts;
}

// Only the controls' texts are taken, in the language of the moment. The sheet's own caption is
// not; the ResultsCaption row reads one, and expects "Form3" in both languages.
std::vector<std::string> WindowTexts()
{
    std::vector<std::string> texts;
    for (const WindowSpec& sheet : {TitleLayout(), BoardLayout(), ResultsLayout(), InstructionsLayout()}) {
        for (const ControlSpec& row : sheet.controls)
            texts.insert(texts.end(), {row.caption, row.accessibleName});
    }
    return texts;
}

// text is a function and not a string because kRows is built once, before a test chooses a
// language, while each row is read in two.
struct Row {
    const char* what;
    std::function<std::string()> text;
    const char* portuguese;
    const char* english;
};

void PrintTo(const Row& row, std::ostream* out)
{
    *out << row.what;
}

// A missing control comes back as a sentence with its name, so the comparison fails and prints
// which one it was.
std::string Caption(const WindowSpec& sheet, const char* name)
{
    for (const ControlSpec& row : sheet.controls)
        if (row.name == name)
            return row.caption;
    return "no control " + std::string(name);
}

std::string Refusal(std::string_view typed)
{
    // ReadCount gives either a count or the sentence that refuses the input. std::get throws if it
    // holds the count, so this is only for input that must be refused.
    const auto read = ReadCount(typed, kSimulatedMatchesField);
    return std::get<std::string>(read);
}

std::string LabLine(const char* section, std::size_t line)
{
    // Only the odds are filled in, so the lines are those of a lab where nothing was played: the
    // LabClass row expects that no match has ended.
    const LabView view = LabViewOf({Odds(), {}, std::nullopt, std::nullopt}, ",");
    for (const LabSection& s : view.sections)
        if (s.name == section) {
            // at() throws when the line is past the end, while a heading has a single text and
            // ignores line. A section of another kind ends in the same message as a name that is
            // not found.
            if (const auto* sentences = std::get_if<LabSentences>(&s.content))
                return sentences->lines.at(line);
            if (const auto* heading = std::get_if<LabHeading>(&s.content))
                return heading->text;
        }
    return "no section " + std::string(section);
}

// The first text becomes part of the gtest name, so it must be unique and hold only letters,
// digits or underscores. English rows keep the decimal comma, as in 1,93, because LabLine passes
// it whatever the language.
const Row kRows[] = {
    {"TitleStart", [] { return Caption(TitleLayout(), title::kStartButton); }, "Começar a jogar", "Start playing"},
    {"BoardThrow", [] { return Caption(BoardLayout(), board::kThrowButton); }, "Lançar dados", "Throw dice"},
    {"BoardEnd", [] { return Caption(BoardLayout(), board::kEndButton); }, "Acabar Jogo", "End Game"},
    {"ResultsWins", [] { return Caption(ResultsLayout(), results::kWinsHeading); }, "Nº de vitórias", "Wins"},
    {"ResultsCaption", [] { return ResultsLayout().caption; }, "Form3", "Form3"},
    {"InstructionsRules", [] { return Caption(InstructionsLayout(), "Label1"); },
     "  As regras do jogo \"Quilmora\" são as seguintes:", "  The rules of the game \"Quilmora\" are these:"},
    {"ThrowAnnounced",
     [] { return Match().said.front(); },
     "Dados 1 e 4, diferença 3: 2º jogador ganha 2 fichas. 1º jogador 0, 2º jogador 2; restam 28 fichas.",
     "Dice 1 and 4, difference 3: 2nd player wins 2 chips. 1st player 0, 2nd player 2; 28 chips left."},
    {"MatchOver", [] { return Match().messages.at(2); }, "O jogo terminou !!", "The match is over!"},
    {"Winner", [] { return Match().messages.at(3); }, "O vencedor é o 2º jogador", "The winner is the 2nd player"},
    {"NewMatch", [] { return Match().said.back(); },
     "Novo jogo: monte cheio, 30 fichas e a vermelha de reserva.",
     "New match: full pile, 30 chips and the red reserve."},
    {"Prompt", [] { return Match().messages.front(); }, "Insira o nome para o 1º Jogador:", "Enter the 1st Player's name:"},
    {"LabPairs", [] { return LabLine(lab_window::kPairsLines, 0); },
     "24 dos 36 pares (diferença das faces de 0 a 2) dão 1 ficha ao 1º jogador; os outros 12 dão 2 fichas ao 2º "
     "jogador.",
     "24 of the 36 pairs (a difference of 0 to 2 between the faces) give 1 chip to the 1st player; the other 12 give "
     "2 chips to the 2nd player."},
    {"LabOddsHeading", [] { return LabLine(lab_window::kOddsHeading, 0); }, "Porque não é justa a partida",
     "Why the match is not fair"},
    {"LabOdds", [] { return LabLine(lab_window::kOddsLines, 0); },
     "O 2º jogador ganha mais vezes: 1,93 pontos percentuais acima de 50%.",
     "The 2nd player wins more often: 1,93 percentage points above 50%."},
    {"LabClass", [] { return LabLine(lab_window::kClassLines, 0); }, "Ainda não há partidas acabadas.",
     "No match has ended yet."},
    {"FieldRefused", [] { return Refusal("12a"); },
     "Em «Partidas a simular» só entram algarismos, com um espaço entre os milhares (como em 10 000): «12a» não é "
     "um número inteiro.",
     "“Matches to simulate” takes only digits, with a space between the thousands (as in 10 000): “12a” is not a "
     "whole number."},
    {"WatchHeading", [] { return LabLine(lab_window::kWatchHeading, 0); }, "Ver algumas partidas", "Watch a few matches"},
    {"WatchNothingYet", [] { return LabLine(lab_window::kWatchLines, 0); },
     "Ainda não se lançaram os dados: carregue em «Um lançamento», «Uma partida» ou «Jogar».",
     "The dice have not been thrown yet: press “One throw”, “One match” or “Play”."},
    {"ClassesHeading", [] { return LabLine(lab_window::kClassesHeading, 0); }, "Muitas turmas do nosso tamanho",
     "Many classes of our size"},
    {"GroupsHeading", [] { return LabLine(lab_window::kGroupsHeading, 0); }, "Os grupos da turma", "The class's groups"},
    {"RuleHeading", [] { return LabLine(lab_window::kRuleHeading, 0); }, "E se mudássemos as regras?",
     "What if we changed the rules?"},
    {"RuleFairness", [] { return LabLine(lab_window::kRuleLines, 1); },
     "Com esta regra, o 1º jogador ganha 48,07% das partidas e o 2º 51,93%.",
     "With this rule, the 1st player wins 48,07% of the matches and the 2nd 51,93%."},
    {"GuideHeading", [] { return LabLine(lab_window::kGuideHeading, 0); }, "Guia do professor", "Teacher's guide"},
    {"OneMatch", [] { return MatchesText(1); }, "1 partida", "1 match"},
    {"Matches", [] { return MatchesText(0); }, "0 partidas", "0 matches"},
};

// InLanguage is already a gtest Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EachText : public InLanguage, public ::testing::WithParamInterface<Row> {};

TEST_P(EachText, ReadsInEachLanguage)
{
    const Row& row = GetParam();
    // No language is chosen first: the row must read in Portuguese as the program starts, or as
    // TearDown left it.
    EXPECT_EQ(row.text(), row.portuguese);
    ASSERT_TRUE(ChooseLanguage("en"));
    EXPECT_EQ(row.text(), row.english);
}

INSTANTIATE_TEST_SUITE_P(Texts, EachText, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.what); });

// The text with every marked span taken out, and the marks that isolate a
// name in a sentence, which are no words: what is left came from
// somewhere other than the catalogue.
std::string Unmarked(const std::string& text)
{
    static const std::string open = "⟦";
    static const std::string close = "⟧";
    static const std::string isolates[] = {"\u2068", "\u2069"};
    std::string left;
    // A depth and not a flag, so that a marked span may hold another. In "⟦a ⟦b⟧ c⟧ d" it goes 1,
    // 2, 1, 0 and only " d" is left.
    int depth = 0;
    // Moves on by a whole mark or by one byte. A mark cannot match from the middle of another
    // character, as UTF-8 never uses a following byte as a first one.
    for (std::size_t at = 0; at < text.size();) {
        const auto startsHere = [&](const std::string& mark) { return text.compare(at, mark.size(), mark) == 0; };
        if (const auto* isolate = std::find_if(std::begin(isolates), std::end(isolates), startsHere);
            isolate != std::end(isolates)) {
            at += isolate->size();
        } else if (text.compare(at, open.size(), open) == 0) {
            ++depth;
            at += open.size();
        } else if (text.compare(at, close.size(), close) == 0) {
            --depth;
            at += close.size();
        } else {
            if (depth == 0)
                left += text[at];
            ++at;
        }
    }
    return left;
}

bool HasLetters(const std::string& text)
{
    // Any ASCII letter, or any byte of a multi-byte UTF-8 letter.
    return std::any_of(text.begin(), text.end(), [](char c) {
        // char may be signed: without the cast a byte such as 0xC3 would be negative, fail the
        // comparison with 0x80 and be no valid argument for isalpha. Signs beyond ASCII count as
        // letters too, so a long dash outside the marks is reported.
        const auto byte = static_cast<unsigned char>(c);
        return std::isalpha(byte) || byte >= 0x80;
    });
}

TEST_F(InLanguage, NoTextReachesAFrontEndUnmarked)
{
    // Chosen before the gathering, since the texts are made in the language of the call.
    ASSERT_TRUE(ChooseLanguage("pseudo"));
    std::vector<std::string> texts = WindowTexts();
    // Match().texts holds the messages and the announced sentences too, as Keep adds to both
    // lists.
    for (const auto& more : {Match().texts, LabTexts()})
        texts.insert(texts.end(), more.begin(), more.end());
    std::size_t marked = 0;
    for (const std::string& text : texts) {
        // EXPECT and not ASSERT, so one run lists every text that came from elsewhere.
        EXPECT_FALSE(HasLetters(Unmarked(text))) << "not from the catalogue: " << text;
        // Adds 1 when something was taken out of the text; one of digits alone adds 0.
        marked += text != Unmarked(text);
    }
    // The check reads what it is meant to: the texts gathered are hundreds
    // of marked ones.
    EXPECT_GT(marked, 300U);
}

} // namespace
} // namespace tarvelo::ui
