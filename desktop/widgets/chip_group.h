// The chips of one control array as a screen reader meets them: one picture
// with one name, such as "Monte: 26 fichas e a vermelha de reserva", instead
// of thirty-one discs without meaning of their own. No widget of a window stands for a whole pile
// or grid (the pile's counter shows the chips left, the reserve not counted,
// and reads as its own text), and a stand-in widget would join the layout and
// its stacking. So a group is a plain object: it draws nothing, the layout
// stays as its table gives it, and the window's accessible interface lists it
// among the window's controls, covering the area of its chips.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace tarvelo::desktop::widgets {

class ChipShape;

class ChipGroup final : public QObject {
    Q_OBJECT
public:
    // A child of the window, named after the control array ("Shape1").
    ChipGroup(QWidget& window, const QString& array);

    void Add(ChipShape& chip);
    [[nodiscard]] const QList<QPointer<ChipShape>>& chips() const { return chips_; }

    // As QWidget's: a change is announced to screen readers.
    void setAccessibleName(const QString& name);
    [[nodiscard]] const QString& accessibleName() const { return accessibleName_; }

private:
    QList<QPointer<ChipShape>> chips_;
    QString accessibleName_;
};

} // namespace tarvelo::desktop::widgets
