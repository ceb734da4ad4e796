#include "desktop/widgets/window_builder.h"

#include "desktop/widgets/pictures.h"
#include "desktop/widgets/accessibility.h"
#include "desktop/widgets/chip_group.h"
#include "desktop/widgets/chip_shape.h"
#include "desktop/widgets/enter_presses.h"
#include "desktop/widgets/line_shape.h"
#include "desktop/widgets/picture_frame.h"
#include "desktop/widgets/system_colour.h"
#include "desktop/widgets/sunken_border.h"
#include "desktop/widgets/twips.h"

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

namespace tarvelo::desktop::widgets {
namespace {

QString Text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QColor ToQColor(std::uint32_t rgb)
{
    return QColor::fromRgb(rgb);
}

// A fixed colour goes into the control's own palette; a system colour stays
// a palette role, resolved from the desktop's scheme at every paint.
void SetBackground(QWidget& widget, const ui::Colour& colour)
{
    switch (colour.kind) {
    case ui::Colour::Kind::Default:
        return;
    case ui::Colour::Kind::Rgb: {
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, ToQColor(colour.rgb));
        widget.setPalette(palette);
        widget.setBackgroundRole(QPalette::Window);
        break;
    }
    case ui::Colour::Kind::System:
        widget.setBackgroundRole(PaletteRole(colour.role));
        break;
    }
    widget.setAutoFillBackground(true);
}

// The foreground role is set in every case: left alone, Qt would pick one
// that contrasts with the background role instead.
void SetTextColour(QWidget& widget, const ui::Colour& colour)
{
    if (colour.kind == ui::Colour::Kind::System) {
        widget.setForegroundRole(PaletteRole(colour.role));
        return;
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText,
                     colour.kind == ui::Colour::Kind::Rgb ? ToQColor(colour.rgb) : QColor(Qt::black));
    widget.setPalette(palette);
    widget.setForegroundRole(QPalette::WindowText);
}

void SetFont(QWidget& widget, const ui::ControlSpec& row)
{
    if (row.fontPoints <= 0)
        return;
    QFont font(QStringLiteral("Comic Sans MS"));
    font.setPointSizeF(row.fontPoints);
    font.setBold(row.bold);
    font.setItalic(row.italic);
    widget.setFont(font);
}

QWidget* MakeButton(QWidget& window, const ui::ControlSpec& row)
{
    // Doubled, an ampersand is shown as itself instead of making a shortcut.
    QString caption = Text(row.caption);
    caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* button = new QPushButton(caption, &window);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    PressWithEnterToo(*button);
    return button;
}

QWidget* MakeLabel(QWidget& window, const ui::ControlSpec& row)
{
    auto* label = new QLabel(&window);
    // Captions include the names the players type, which must show as typed.
    label->setTextFormat(Qt::PlainText);
    label->setText(Text(row.caption));
    label->setWordWrap(true);
    label->setAlignment(row.alignment == ui::Alignment::Left ? Qt::AlignLeft | Qt::AlignTop
                                                         : Qt::AlignHCenter | Qt::AlignTop);
    label->setFocusPolicy(Qt::NoFocus);
    SetBackground(*label, row.back);
    SetTextColour(*label, row.fore);
    return label;
}

QWidget* MakeTextBox(QWidget& window, const ui::ControlSpec& row)
{
    auto* edit = new QLineEdit(Text(row.caption), &window);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFrame(true);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    edit->setPalette(palette);
    edit->setFocusPolicy(Qt::StrongFocus);
    if (row.border3d)
        DrawSunkenBorder(*edit);
    return edit;
}

// A picture box sizes itself to the pictures the program puts in later; an
// image keeps the size its row gives.
QWidget* MakePictureBox(QWidget& window, const ui::ControlSpec& row, bool autoSize)
{
    auto* box = new PictureFrame(&window, autoSize, row.border3d);
    box->SetPictureKeepingSize(QPixmap::fromImage(PictureNamed(row.picture)));
    SetBackground(*box, row.back);
    box->setFocusPolicy(autoSize ? Qt::TabFocus : Qt::NoFocus);
    return box;
}

QWidget* MakeShape(QWidget& window, const ui::ControlSpec& row)
{
    return new ChipShape(&window, row.back.kind == ui::Colour::Kind::Rgb ? ToQColor(row.back.rgb)
                                                                     : QColor(Qt::white));
}

QWidget* MakeLine(QWidget& window, const ui::ControlSpec& row)
{
    return new LineShape(&window, TwipsToPixels(row.left, row.top),
                         TwipsToPixels(row.width, row.height),
                         row.fore.kind == ui::Colour::Kind::Rgb ? ToQColor(row.fore.rgb)
                                                            : QColor(Qt::black));
}

QWidget* MakeControl(QWidget& window, const ui::ControlSpec& row)
{
    switch (row.kind) {
    case ui::ControlKind::Button:
        return MakeButton(window, row);
    case ui::ControlKind::Label:
        return MakeLabel(window, row);
    case ui::ControlKind::TextBox:
        return MakeTextBox(window, row);
    case ui::ControlKind::PictureBox:
        return MakePictureBox(window, row, true);
    case ui::ControlKind::Image:
        return MakePictureBox(window, row, false);
    case ui::ControlKind::Shape:
        return MakeShape(window, row);
    case ui::ControlKind::Line:
        return MakeLine(window, row);
    }
    return nullptr;
}

// A named shape joins the chip group of its control array, which carries the
// name for all of them; any other control carries its name itself.
void NameForReaders(QWidget& window, QWidget& control, const ui::ControlSpec& row)
{
    const QString name = Text(row.accessibleName);
    auto* chip = qobject_cast<ChipShape*>(&control);
    if (!chip) {
        SetAccessibleName(control, name);
        return;
    }
    const QString array = Text(ui::ArrayOf(row.name));
    auto* group = window.findChild<ChipGroup*>(array, Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new ChipGroup(window, array);
        SetAccessibleName(*group, name);
    }
    group->Add(*chip);
}

void SetBorder(QWidget& window, ui::BorderStyle border, QSize client)
{
    switch (border) {
    case ui::BorderStyle::Sizable:
        // A plain top-level window: title, minimise, maximise and close.
        window.resize(client);
        break;
    case ui::BorderStyle::FixedSingle:
        window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        window.setFixedSize(client);
        break;
    }
}

} // namespace

std::unique_ptr<QWidget> BuildWindow(const ui::WindowSpec& sheet)
{
    InstallAccessibility();
    auto window = std::make_unique<QWidget>();
    window->setObjectName(Text(sheet.name));
    window->setWindowTitle(Text(sheet.caption));
    SetBackground(*window, sheet.background);
    SetBorder(*window, sheet.border, TwipsToPixelSize(sheet.clientWidth, sheet.clientHeight));

    std::vector<std::pair<int, QWidget*>> tabStops;
    for (const ui::ControlSpec& row : sheet.controls) {
        // Created in table order: a later sibling is drawn over an earlier one.
        QWidget* control = MakeControl(*window, row);
        control->setObjectName(Text(row.name));
        if (row.kind != ui::ControlKind::Line)
            control->setGeometry(TwipsToPixelRect(row.left, row.top, row.width, row.height));
        SetFont(*control, row);
        if (!row.accessibleName.empty())
            NameForReaders(*window, *control, row);
        control->setEnabled(row.enabled);
        if (!row.visible)
            control->hide();
        if (row.tabIndex == ui::kNoTab)
            control->setFocusPolicy(Qt::NoFocus);
        else if (control->focusPolicy() & Qt::TabFocus)
            tabStops.emplace_back(row.tabIndex, control);
    }

    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < tabStops.size(); ++i)
        QWidget::setTabOrder(tabStops[i - 1].second, tabStops[i].second);
    // The chain is a ring through the window, and Qt leaves it alone when it
    // is already right round the ring, so the chain's first control need not
    // be the lowest index. The window's focus widget, which takes the focus
    // when the window is first shown, says where Tab starts.
    if (const std::string first = FirstFocus(sheet); !first.empty())
        FindControl(*window, first).setFocus(Qt::OtherFocusReason);
    return window;
}

QWidget& FindControl(const QWidget& window, std::string_view name)
{
    const QString key = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    auto* control = window.findChild<QWidget*>(key);
    if (!control) {
        qFatal("window %s has no control %s", qPrintable(window.objectName()),
               qPrintable(key));
    }
    return *control;
}

ChipGroup& FindChipGroup(const QWidget& window, std::string_view array)
{
    const QString key = QString::fromUtf8(array.data(), static_cast<qsizetype>(array.size()));
    auto* group = window.findChild<ChipGroup*>(key, Qt::FindDirectChildrenOnly);
    if (!group) {
        qFatal("window %s has no chip group %s", qPrintable(window.objectName()),
               qPrintable(key));
    }
    return *group;
}

void OnClick(QWidget& window, std::string_view button, std::function<void()> handler)
{
    QObject::connect(&Control<QPushButton>(window, button), &QPushButton::clicked, &window,
                     std::move(handler));
}

} // namespace tarvelo::desktop::widgets
