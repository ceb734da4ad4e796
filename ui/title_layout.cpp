#include "ui/title_layout.h"

#include "core/texts.h"

namespace tarvelo::ui {

WindowSpec TitleLayout()
{
    // The picture box keeps its own size: the title picture is larger and
    // shows only its top-left part.
    return {
        .name = title::kWindow,
        .caption = "Tarvelo",
        .clientWidth = 9240,
        .clientHeight = 6915,
        .border = BorderStyle::Sizable,
        .controls = {
            PictureBox(title::kPicture, 2400, 240, 4215, 3975)
                .Border3d().Back(System(SystemColour::ButtonFace)).Picture(PictureRef::Title).Tab(2)
                .Accessible(Text("Dois dados vermelhos")),
            Button(title::kStartButton, 1200, 4560, 1935, 735).Caption(Text("Começar a jogar")).Font(12).Tab(0),
            Button(title::kQuitButton, 5880, 4560, 1815, 735).Caption(Text("Sair")).Font(12).Tab(1),
        },
    };
}

} // namespace tarvelo::ui
