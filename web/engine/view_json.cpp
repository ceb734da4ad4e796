/*
 * Writes a view's changes as a JSON array with one object for each control, using the same colour
 * and picture names as the layout tables.
 */
#include "web/engine/view_json.h"

#include "ui/json_writer.h"
#include "web/engine/layout_json.h"

namespace tarvelo::web {

std::string ChangesJson(const ui::ControlChanges& changes)
{
    ui::JsonWriter json;
    json.BeginArray();
    for (const ui::ControlChange& change : changes) {
        json.BeginObject().Field("name", change.name);
        // Each test asks whether the property is set, not what it holds: a control to be hidden
        // has visible set to false and gets "visible": false, while a property left alone gets no
        // key.
        if (change.text)
            json.Field("text", *change.text);
        if (change.visible)
            json.Field("visible", *change.visible);
        if (change.enabled)
            json.Field("enabled", *change.enabled);
        if (change.back)
            json.Field("back", ColourName(*change.back));
        if (change.picture)
            json.Field("picture", PictureName(*change.picture));
        if (change.width)
            json.Field("width", *change.width);
        if (change.height)
            json.Field("height", *change.height);
        if (change.accessibleName)
            json.Field("accessibleName", *change.accessibleName);
        json.EndObject();
    }
    json.EndArray();
    return json.Text();
}

} // namespace tarvelo::web
