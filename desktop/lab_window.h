// The lab's window, "O jogo é justo?": the lab's view drawn with Qt
// widgets, section by section in one loop, every figure beside a table a
// screen reader reads; what the user does goes to the lab's flow. Keyboard
// alone reaches everything.
#pragma once

#include "ui/lab_front_end.h"
#include "ui/lab_view.h"

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;

namespace tarvelo::desktop {

class LabWindow final : public QWidget, public ui::LabFrontEnd {
public:
    // decimalSeparator: the user's, for every number shown.
    LabWindow(ui::LabRequests& requests, std::string decimalSeparator, QWidget* parent = nullptr);
    ~LabWindow() override;

    void Draw(const ui::LabView& view) override;
    void ShowProgress(std::uint64_t done, std::uint64_t matches) override;
    void Focus(std::string_view name, ui::LabSight sight) override;
    void Announce(const std::string& sentence) override;
    void Save(const ui::LabFile& file) override;
    [[nodiscard]] bool SavesFiles() const override { return false; }
    [[nodiscard]] std::string DecimalSeparator() const override { return decimalSeparator_; }
    [[nodiscard]] bool Prints() const override { return true; }
    // Asks where to write the PDF, then writes it.
    void Print() override;
    // The lab as it stands, into that PDF; whether it was written.
    [[nodiscard]] bool PrintTo(const QString& pdfPath) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // One section as it stands in the window: what it last drew and the
    // widget that shows it.
    struct Drawn {
        ui::LabSection section;
        QWidget* widget = nullptr;
    };

    // The widgets of every section, in the view's order.
    void Build(const ui::LabView& view);
    QWidget* Make(const ui::LabSection& section);
    QWidget* MakeControls(const ui::LabSection& section, const ui::LabControls& row);
    void Apply(Drawn& drawn, const ui::LabSection& section);
    // The plots no wider than the window shows.
    void FitPlot();

    ui::LabRequests& requests_;
    std::string decimalSeparator_;
    QScrollArea* scroll_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QLabel* title_ = nullptr;
    std::vector<Drawn> drawn_;
};

} // namespace tarvelo::desktop
