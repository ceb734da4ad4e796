/*
 * Builds the lesson as two lab sections, a heading and a block of steps, from texts held in one
 * table. The table keeps the texts as TextId gives them; Text is applied when the sections are
 * built, and the exact chance from the lab's facts is then put into its place.
 */
#include "ui/teacher_guide.h"

#include "core/texts.h"
#include "ui/lab_names.h"
#include "ui/percent_text.h"

#include <string>

namespace tarvelo::ui {
namespace {

// The guide's texts, in one place: whole sentences, "{exata}" the exact
// chance of the first player.
constexpr std::string_view kHeading = TextId("Guia do professor");
// The first entry introduces the lesson and the five numbered ones follow in teaching order, which
// is the order they are shown in. "{exata}" stands in the fourth step.
constexpr std::string_view kSteps[] = {
    TextId("Uma aula em cinco passos, cada um com as perguntas a fazer à turma."),
    TextId("1. Prever: antes de jogar, cada aluno escreve quem acha que ganha mais vezes e porquê. Perguntas: cada "
           "lançamento parece justo? O 1º jogador ganha mais lançamentos e o 2º leva mais fichas de cada vez: quem ganhará "
           "mais partidas?"),
    TextId("2. Jogar em grupos: cada grupo joga algumas partidas, no computador ou num tablet, e conta as partidas e as "
           "vitórias do 1º jogador. Perguntas: no vosso grupo quem ganhou mais? Essas partidas chegam para decidir?"),
    TextId("3. Juntar: cada grupo escreve as suas partidas nos campos da turma e carrega em «Juntar o grupo à turma». "
           "Perguntas: porque é tão largo o intervalo de cada grupo? O que acontece ao intervalo da turma toda?"),
    TextId("4. Comparar: ponham a turma toda ao lado da probabilidade exata, {exata}, e de 50%, e simulem muitas partidas. "
           "Perguntas: os 50% estão dentro do intervalo da turma? E a probabilidade exata? Quantas partidas seriam precisas "
           "para ter a certeza?"),
    TextId("5. Explicar: voltem aos 36 pares de faces e às probabilidades exatas. Perguntas: se cada lançamento é justo, "
           "porque não é justa a partida? Que papel têm a ficha vermelha de reserva e o fim da partida, quando a pilha "
           "acaba?"),
};

} // namespace

std::vector<LabSection> TeacherGuideSections(const LabFacts& facts, std::string_view separator)
{
    const lab::Fraction& exact = facts.odds.player1Wins;
    // The casts to unsigned count on a fraction that is not negative.
    const std::string exactText = PercentText(static_cast<std::uint64_t>(exact.numerator),
                                              static_cast<std::uint64_t>(exact.denominator), separator);
    LabSentences steps;
    // Filled runs on all the steps, not just the fourth, so the placeholder may move to another
    // sentence without a change here.
    for (const std::string_view step : kSteps)
        steps.lines.push_back(Filled(Text(step), {{"exata", exactText}}));
    // The steps are moved into their section, so nothing may read them after this.
    return {
        {lab_window::kGuideHeading, LabHeading{Text(kHeading)}},
        {lab_window::kGuide, std::move(steps)},
    };
}

} // namespace tarvelo::ui
