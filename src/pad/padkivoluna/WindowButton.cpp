/*
 * Finds a named child of a window clip and wraps it as a pressable button, so that window code
 * supplies a plain callback and needs to handle only a null result.
 */
#include "pad/padkivoluna/WindowButton.h"

#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/runtime/Trace.h"

namespace pad::padkivoluna {

platform::MovieClipPtr childClip(const platform::DisplayObjectPtr& parent, const std::string& name) {
    // The cast gives null for a null parent too, and a child that is not a movie clip counts as
    // absent.
    auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(parent);
    if (!container) return nullptr;
    return std::dynamic_pointer_cast<platform::MovieClip>(container->getChildByName(name));
}

engine::InteractiveMoviePtr armWindowButton(const platform::MovieClipPtr& panel, const std::string& name,
                                            const engine::TimelineManagerPtr& manager, std::function<void()> onPress) {
    auto clip = childClip(panel, name);
    if (!clip) {
        platform::trace("pad window: no button", name);
        return nullptr;
    }
    auto button = std::make_shared<engine::InteractiveMovie>(clip, manager);
    platform::Record options{{"onPress", platform::Function([onPress = std::move(onPress)](const platform::List&) {
                                  // An empty callback is accepted: the press then does nothing.
                                  if (onPress) onPress();
                                  return platform::Value();
                              })}};
    button->activeMC(options);
    return button;
}

} // namespace pad::padkivoluna
