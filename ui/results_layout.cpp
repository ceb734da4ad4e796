/*
 * Builds the results window as one table of rows: headings, a line for each player, the total and
 * the quit button. Controls that code fills or listens to take their names from the constants in
 * the header, so both sides find the same widget; plain headings carry literal names. Text boxes
 * have no caption to be read out, so each brings its own accessible name.
 */
#include "ui/results_layout.h"

#include "core/texts.h"

namespace tarvelo::ui {
namespace {

constexpr Colour kTeal = Rgb(0x00C0C0);
// A system role, looked up when drawn, so the headings follow the desktop's scheme while the teal
// stays fixed.
constexpr Colour kButtonFace = System(SystemColour::ButtonFace);

} // namespace

// The initialisers must keep the order of WindowSpec's members; background is left out and keeps
// its default. The lines at 1320, 2400 and 3480 are 1080 twips apart. The quit button's tab index,
// 2, is the lowest in the table.
WindowSpec ResultsLayout()
{
    // The texts stay empty here: the window shows the results once it is
    // opened, after the last match.
    return {
        .name = results::kWindow,
        .caption = "Form3",
        .clientWidth = 8610,
        .clientHeight = 5895,
        .border = BorderStyle::Sizable,
        .controls = {
            Label("Label5", 600, 480, 1815, 375).Caption(Text("Nome do jogador")).Font(9.75).Back(kButtonFace),
            Label(results::kWinsHeading, 2790, 480, 1635, 405).Caption(Text("Nº de vitórias")).Font(9.75).Back(kButtonFace),
            Label("Label4", 4680, 480, 2175, 375).Caption(Text("Frequência relativa")).Font(11.25).Back(kButtonFace),
            Label(results::kPlayer1Name, 600, 1320, 1815, 735).Font(14.25).Back(kTeal),
            TextBox(results::kPlayer1Wins, 2760, 1320, 1575, 735).Font(14.25).Border3d().Tab(5).Accessible(Text("Nº de vitórias, 1º jogador")),
            TextBox(results::kPlayer1Frequency, 4680, 1320, 2175, 735).Font(14.25).Border3d().Tab(6).Accessible(Text("Frequência relativa, 1º jogador")),
            Label(results::kPlayer2Name, 600, 2400, 1815, 735).Font(14.25).Back(kTeal),
            TextBox(results::kPlayer2Wins, 2760, 2400, 1575, 735).Font(14.25).Border3d().Tab(7).Accessible(Text("Nº de vitórias, 2º jogador")),
            TextBox(results::kPlayer2Frequency, 4680, 2400, 2175, 735).Font(14.25).Border3d().Tab(8).Accessible(Text("Frequência relativa, 2º jogador")),
            Label("Label6", 600, 3480, 1815, 735).Caption(Text("Total de Jogadas")).Font(9.75).Back(kTeal),
            TextBox(results::kMatchesPlayed, 2760, 3480, 1575, 735).Font(14.25).Border3d().Tab(10).Accessible(Text("Total de Jogadas")),
            Button(results::kQuitButton, 6120, 4560, 1815, 735).Caption(Text("Sair")).Font(12).Tab(2),
        },
    };
}

} // namespace tarvelo::ui
