/*
 * Describes the instructions window as data: its size, its border and one label for each line of
 * text, placed by hand. Panel gives the labels their shared look, and the calls chained after it
 * add what differs, the caption and in one case italics. The lines follow each other from top to
 * bottom in the table, though the numbers in their names do not.
 */
#include "ui/instructions_layout.h"

#include "core/texts.h"

namespace tarvelo::ui {
namespace {

// Every line of the window is the same kind of label: left-aligned on the
// grey of the panels. The leading spaces of the captions are their indent.
ControlSpec Panel(ControlSpec label)
{
    // Takes the label by value and hands the changed one back, so that Caption and Italic can
    // still be chained on the result. A change of font or colour here reaches every line of the
    // window.
    return label.Font(11.25).LeftAligned().Back(System(SystemColour::ButtonFace));
}

} // namespace

// Each label starts 15 units above the end of the one before it in its group (360 + 495 = 855, the
// next at 840), so the greys join into one panel; a gap of 345 parts the groups. A label 375 high
// is followed 360 further down, as where one rule runs over two labels. The last line ends at 6975
// of 7260, so a line added means moving those below it and making the window taller.
WindowSpec InstructionsLayout()
{
    return {
        .name = instructions::kWindow,
        .caption = "Tarvelo",
        .clientWidth = 8205,
        .clientHeight = 7260,
        .border = BorderStyle::Sizable,
        .controls = {
            // The rules.
            Panel(Label(instructions::kRulesHeading, 240, 360, 7695, 495))
                .Caption(Text("  As regras do jogo \"Quilmora\" são as seguintes:")),
            Panel(Label(instructions::kThrowRule, 240, 840, 7695, 495))
                .Caption(Text("  Em cada jogada, lançam-se dois dados:")),
            Panel(Label("Label8", 240, 1320, 7695, 495))
                .Caption(Text("  - Calcula-se a diferença entre a maior e a menor pontuação;")),
            Panel(Label("Label9", 240, 1800, 7695, 495))
                .Caption(Text("  - Se a diferença for 0, 1 ou 2 o 1º jogador ganha uma ficha;")),
            Panel(Label("Label10", 240, 2280, 7695, 495))
                .Caption(Text("  - Se a diferença for 3, 4 ou 5, o 2º jogador ganha duas fichas;")),
            Panel(Label("Label3", 240, 2760, 7695, 375))
                .Caption(Text("  - O jogo começa com 30 fichas (mais uma de reserva) e termina")),
            Panel(Label("Label12", 240, 3120, 7695, 495))
                .Caption(Text("    quando acabarem as fichas (30 ou 31, se necessário)")),
            Panel(Label("Label5", 240, 3600, 7695, 495))
                .Caption(Text("  - Ganha o jogador que, no final, tiver mais fichas.")),
            // The credits.
            Panel(Label("Label6", 240, 4440, 7695, 375))
                .Caption(Text(" Trabalho realizado pelos alunos de uma turma do 12.º ano")),
            Panel(Label("Label2", 240, 4800, 7695, 375))
                .Caption(Text(" Escola Secundária da nossa cidade")),
            Panel(Label("Label4", 240, 5160, 7695, 375))
                .Caption(Text(" Disciplina de Matemática")),
            Panel(Label("Label11", 240, 5520, 7695, 375))
                .Caption(Text(" Com a orientação do professor da disciplina")),
            // Where the rules come from.
            Panel(Label("Label13", 240, 6240, 7695, 375))
                .Caption(Text(" As regras deste jogo foram retiradas do manual escolar :")),
            Panel(Label("Label14", 240, 6600, 1695, 375)).Italic()
                .Caption(Text(" Probabilidades")),
            Panel(Label("Label15", 1920, 6600, 6015, 375))
                .Caption(Text(" - de uma equipa de professores, edição escolar")),
        },
    };
}

} // namespace tarvelo::ui
