// The names of the lab's sections and controls, given once: the desktop's
// widgets take them as object names, the page's elements as data-name, and
// what a user does to a control reaches the lab's flow by its name.
#pragma once

namespace tarvelo::ui::lab_window {

// Why one throw looks fair.
inline constexpr const char* kPairsHeading = "titulo_pares";
inline constexpr const char* kPairs = "pares";
inline constexpr const char* kPairsLines = "frases_pares";
// Why a match is not.
inline constexpr const char* kOddsHeading = "titulo_probabilidades";
inline constexpr const char* kOdds = "probabilidades";
inline constexpr const char* kOddsLines = "frases_probabilidades";
inline constexpr const char* kThrows = "lancamentos";
inline constexpr const char* kSaveOddsRow = "linha_guardar_probabilidades";
inline constexpr const char* kSaveOdds = "guardar_probabilidades";
// The simulation: its fields, its run and what it found.
inline constexpr const char* kSimulationHeading = "titulo_simulacao";
inline constexpr const char* kMatchesRow = "linha_partidas";
inline constexpr const char* kMatches = "partidas";
// The buttons beside the field that put a round number of matches in it.
struct QuickMatches {
    const char* name;
    const char* caption;
    const char* matches;
};
inline constexpr QuickMatches kQuickMatches[] = {
    {"partidas_100", "100", "100"},
    {"partidas_10000", "10 000", "10000"},
    {"partidas_1000000", "1 000 000", "1000000"},
};
inline constexpr const char* kSeedRow = "linha_semente";
inline constexpr const char* kSeed = "semente";
inline constexpr const char* kDrawSeed = "sortear";
inline constexpr const char* kRunRow = "linha_simular";
inline constexpr const char* kRun = "simular";
inline constexpr const char* kCancel = "cancelar";
inline constexpr const char* kProgress = "progresso";
inline constexpr const char* kStatus = "estado";
inline constexpr const char* kRunFound = "achado_corrida";
inline constexpr const char* kRunHeading = "titulo_corrida";
inline constexpr const char* kRunLines = "frases_corrida";
inline constexpr const char* kPlot = "grafico";
inline constexpr const char* kRunningShare = "frequencia";
inline constexpr const char* kSaveRunRow = "linha_guardar_simulacao";
inline constexpr const char* kSaveRunCsv = "guardar_simulacao";
inline constexpr const char* kSavePlotSvg = "guardar_svg";
inline constexpr const char* kSavePlotPng = "guardar_png";
// A few of the run's matches, watched throw by throw.
inline constexpr const char* kWatchHeading = "titulo_ver_partidas";
inline constexpr const char* kWatchRow = "linha_ver_partidas";
inline constexpr const char* kWatchPlay = "ver_jogar";
inline constexpr const char* kWatchThrow = "ver_um_lancamento";
inline constexpr const char* kWatchMatch = "ver_uma_partida";
inline constexpr const char* kWatchSlower = "ver_mais_devagar";
inline constexpr const char* kWatchFaster = "ver_mais_depressa";
inline constexpr const char* kWatchRestart = "ver_recomecar";
inline constexpr const char* kWatchBoard = "ver_tabuleiro";
inline constexpr const char* kWatchLines = "frases_ver_partidas";
inline constexpr const char* kWatchPlot = "grafico_ver_partidas";
inline constexpr const char* kWatchShares = "frequencia_ver_partidas";
// The class's own matches, and the game's beside them.
inline constexpr const char* kClassHeading = "titulo_turma";
inline constexpr const char* kGameLine = "partidas_jogo";
inline constexpr const char* kUseGame = "usar_jogo";
inline constexpr const char* kClassRow = "linha_turma";
inline constexpr const char* kClassMatches = "partidas_turma";
inline constexpr const char* kClassWins = "vitorias_turma";
inline constexpr const char* kClassThrows = "lancamentos_turma";
inline constexpr const char* kClassLines = "veredicto_turma";
inline constexpr const char* kClassThrowsLines = "media_turma";
// Many classes of the class's size.
inline constexpr const char* kClassesHeading = "titulo_turmas";
inline constexpr const char* kClassesRow = "linha_turmas";
inline constexpr const char* kClassesCount = "turmas";
inline constexpr const char* kClassesMatches = "partidas_cada_turma";
inline constexpr const char* kClassesAsOurs = "turmas_como_nos";
inline constexpr const char* kClassesRun = "simular_turmas";
inline constexpr const char* kClassesLines = "frases_turmas";
inline constexpr const char* kClassesPlot = "grafico_turmas";
inline constexpr const char* kClassesBars = "histograma_turmas";
// The class's groups, each a row of one table, and the class pooled.
inline constexpr const char* kGroupsHeading = "titulo_grupos";
inline constexpr const char* kGroupRow = "linha_grupo";
inline constexpr const char* kGroupName = "nome_grupo";
inline constexpr const char* kAddGroup = "juntar_grupo";
inline constexpr const char* kGroups = "grupos";
// One button for each group, named this and the group's row from 0.
inline constexpr const char* kRemoveGroupsRow = "linha_remover_grupos";
inline constexpr const char* kRemoveGroup = "remover_grupo_";
inline constexpr const char* kPooledLines = "veredicto_grupos";
inline constexpr const char* kGroupsPlot = "grafico_grupos";
// This game's throws and matches beside the exact ones.
inline constexpr const char* kGameRecordHeading = "titulo_jogo_exato";
inline constexpr const char* kGameMatchLengths = "duracao_jogo";
inline constexpr const char* kGameDifferences = "diferencas_jogo";
// The lab printed on A4, and the teacher's guide.
inline constexpr const char* kPrintRow = "linha_imprimir";
inline constexpr const char* kPrint = "imprimir";
inline constexpr const char* kGuideHeading = "titulo_guia";
inline constexpr const char* kGuide = "guia_professor";
// Emptying the table, asked first.
inline constexpr const char* kClearRow = "linha_apagar_turma";
inline constexpr const char* kClear = "apagar_turma";
inline constexpr const char* kClearConfirm = "apagar_turma_sim";
inline constexpr const char* kClearKeep = "apagar_turma_nao";

} // namespace tarvelo::ui::lab_window
