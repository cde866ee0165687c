/*
 * Fills a button's parameters from a loosely typed record, wrapping its functions as event
 * callbacks.
 */
#include "pad/padkivoluna/ButtonInitParams.h"

namespace pad::padkivoluna {

namespace {
ButtonInitParams::Callback callbackOf(const platform::Value& value, ButtonInitParams::Callback fallback) {
    if (!value.isFunction()) return fallback;
    // The function receives a two-item list: the event's tool type, then its data.
    return [f = value.asFunction()](const engine::GenericEvent& event) {
        f(platform::List{platform::Value(event.toolType()), event.data()});
    };
}
} // namespace

ButtonInitParams::ButtonInitParams(const platform::Record& record) {
    if (const auto t = record.get("toolType"); t.isText()) toolType = t.asText();
    // Tested by presence, not type, since data may be any value.
    if (record.has("data")) data = record.get("data");
    onClick = callbackOf(record.get("onClick"), onClick);
    onRollOver = callbackOf(record.get("onRollOver"), onRollOver);
    onRollOut = callbackOf(record.get("onRollOut"), onRollOut);
}

} // namespace pad::padkivoluna
