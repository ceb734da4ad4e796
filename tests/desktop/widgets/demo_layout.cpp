/*
 * Fills the table of controls from which the tests build a real window. The rows go into one
 * vector and their order matters: the painting tests count on a later chip being drawn over an
 * earlier one. Positions and sizes are in twips, and a line gives two end points instead of a
 * corner and a size.
 */
#include "demo_layout.h"

namespace tarvelo::testing {

using namespace ui;

ui::WindowSpec DemoLayout()
{
    ui::WindowSpec sheet;
    sheet.name = "Demo";
    sheet.caption = "Demonstração: ç ã é ê ó º";
    sheet.clientWidth = 7200;
    sheet.clientHeight = 5400;

    // The tab indices run against the table's order, and the first control
    // made tabs last, as on the results window.
    auto& rows = sheet.controls;
    rows.push_back(ui::Button(demo::kButton, 120, 240, 1935, 735).Caption("Lançar dados").Font(9.75).Tab(4));
    rows.push_back(ui::Button(demo::kDisabledButton, 120, 1200, 1935, 735)
                       .Caption("Sair & voltar")
                       .Font(12)
                       .Disabled()
                       .Tab(3));
    // Index 0 goes to a label and 3 to a disabled button, so the tab order the tests expect is
    // just Text1 (1), Picture1 (2) and Command1 (4).
    rows.push_back(ui::Label("Label1", 2280, 240, 1455, 495).Caption("Dado 1").Back(ui::Rgb(kTeal)).Font(9.75).Tab(0));
    rows.push_back(ui::Label(demo::kLeftLabel, 120, 2160, 3615, 375)
                       .Caption("  Nº de vitórias, à esquerda")
                       .Back(ui::System(ui::SystemColour::ButtonFace))
                       .Font(11.25)
                       .Italic()
                       .LeftAligned());
    rows.push_back(ui::Label("Label3", 2280, 1200, 735, 615)
                       .Caption("30")
                       .Back(ui::System(ui::SystemColour::ActiveCaptionText))
                       .Font(18));
    rows.push_back(ui::Label(demo::kWrappingLabel, 120, 2640, 3615, 735)
                       .Caption("<b>Zé</b> & Ninguém, com um nome que não cabe numa linha")
                       .Back(ui::Rgb(kTeal))
                       .Fore(ui::System(ui::SystemColour::WindowText))
                       .Font(14.25)
                       .NotBold());
    rows.push_back(ui::TextBox(demo::kTextBox, 3120, 1200, 855, 735).Caption("5").Font(14.25).Tab(1));
    rows.push_back(ui::PictureBox(demo::kPictureBox, 4200, 240, 1215, 1215)
                       .Back(ui::System(ui::SystemColour::HighlightText))
                       .Border3d()
                       .Tab(2));
    rows.push_back(ui::PictureBox(demo::kTitleBox, 5640, 240, 1215, 1500)
                       .Back(ui::System(ui::SystemColour::ButtonFace))
                       .Border3d()
                       .Picture(ui::PictureRef::Title));
    // Overlaps the title box, which also starts at x 5640, so it must stay hidden or it would
    // cover part of that picture.
    rows.push_back(ui::Image(ui::ArrayElement(demo::kFaceStore, 0), 5640, 0, 1140, 1140).Border3d().Hidden().Picture(ui::PictureRef::Face1));

    // A row of chips laid like coins, the first red, the last one gone.
    for (int k = 0; k < 6; ++k) {
        // Chips are 495 wide but only 240 apart, so neighbours overlap by 255: chip 4 starts at
        // 5160, inside chip 3, which ends at 5415.
        rows.push_back(ui::Shape(ui::ArrayElement(demo::kChipRow, k), 4200 + 240 * k, 3960, 495, 495)
                           .Back(ui::Rgb(k == 0 ? kRed : kBlue)));
    }
    // Must directly follow the loop, since back() is whatever row was added last, here chip 5.
    rows.back().Hidden();
    // A chip alone on the window, hidden.
    rows.push_back(ui::Shape(ui::ArrayElement(demo::kLoneChip, 0), 6600, 4800, 495, 495).Back(ui::Rgb(kBlue)).Hidden());

    // A box round the chips, drawn in both directions as the board's frames are.
    rows.push_back(ui::Line("Line1", 4080, 3840, 6000, 3840).Fore(ui::Rgb(kFrameTeal)));
    rows.push_back(ui::Line("Line2", 6000, 3840, 6000, 4560).Fore(ui::Rgb(kFrameTeal)));
    rows.push_back(ui::Line(demo::kBackwardLine, 6000, 4560, 4080, 4560).Fore(ui::Rgb(kFrameTeal)));
    rows.push_back(ui::Line("Line4", 4080, 4560, 4080, 3840).Fore(ui::Rgb(kFrameTeal)));
    return sheet;
}

} // namespace tarvelo::testing
