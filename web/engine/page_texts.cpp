#include "web/engine/page_texts.h"

#include "core/texts.h"
#include "ui/json_writer.h"
#include "web/engine/layout_json.h"

#include <string_view>

namespace tarvelo::web {

std::string PageTextsJson()
{
    ui::JsonWriter json;
    json.BeginObject()
        .Field("loading", Text("A carregar o jogo…"))
        .Field("noscript", Text("O jogo precisa de JavaScript ligado no navegador."))
        .Field("cannot-start", Text("O jogo não pode começar: este navegador não deixa esta página correr o motor do "
                                    "jogo (WebAssembly). Funciona no Chrome ou Edge 97, no Firefox 102 e no Safari 16, "
                                    "ou mais recentes, abrindo o ficheiro da página diretamente."))
        .Field("lab-open", Text("O jogo é justo?"))
        .Field("lab-enlarge", Text("Ver em grande"))
        .Field("lab-close", Text("Fechar o laboratório"))
        // Translators: the lab's title bar, which the arrow keys move.
        .Field("lab-move", Text("Mover o laboratório"))
        // Translators: the lab's corner, which the arrow keys resize.
        .Field("lab-resize", Text("Mudar o tamanho do laboratório"))
        .Field("ok", Text("OK"))
        .Field("cancel", Text("Cancelar"))
        .Field("language", Text("Língua"))
        // Translators: the name of the language of this catalogue, in that language.
        .Field("language-name", Text("Português"))
        .EndObject();
    return json.Text();
}

std::string PageLanguagesJson(const char* openingWindow)
{
    const std::string chosen(ChosenLanguage());
    ui::JsonWriter json;
    json.BeginObject();
    for (const std::string_view code : CompiledLanguages()) {
        // The tests' marked language is no language to offer a class.
        if (code == "pseudo" || !ChooseLanguage(code))
            continue;
        json.Key(code).BeginObject();
        json.Key("texts").Raw(PageTextsJson());
        json.Key("opening").Raw(WindowLayoutJson(openingWindow));
        json.EndObject();
    }
    ChooseLanguage(chosen);
    json.EndObject();
    return json.Text();
}

} // namespace tarvelo::web
