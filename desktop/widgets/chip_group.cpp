/*
 * Keeps a window's chips together under one accessible name; the chips are held by guarded
 * pointers, so a deleted one reads as null.
 */
#include "desktop/widgets/chip_group.h"

#include "desktop/widgets/chip_shape.h"

#include <QAccessible>
#include <QWidget>

namespace tarvelo::desktop::widgets {

ChipGroup::ChipGroup(QWidget& window, const QString& array) : QObject(&window)
{
    setObjectName(array);
}

void ChipGroup::Add(ChipShape& chip)
{
    chips_.append(&chip);
}

void ChipGroup::setAccessibleName(const QString& name)
{
    if (name == accessibleName_)
        return;
    // Stored before the event goes out, so a reader that asks at once gets the new name.
    accessibleName_ = name;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace tarvelo::desktop::widgets
