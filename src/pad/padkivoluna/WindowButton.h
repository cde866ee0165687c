#pragma once
#include "engine/initmovieclip/InteractiveMovie.h"
#include "engine/timelines/TimelineManager.h"
#include "platform/core/display/MovieClip.h"

#include <functional>
#include <string>

namespace pad::padkivoluna {

// A button of a pad window: the child `name` of `panel` wrapped and armed
// with `onPress`. Null (traced) when the panel lacks the clip.
engine::InteractiveMoviePtr armWindowButton(const platform::MovieClipPtr& panel, const std::string& name,
                                            const engine::TimelineManagerPtr& manager, std::function<void()> onPress);

// The panel's child clip of that name, or null.
platform::MovieClipPtr childClip(const platform::DisplayObjectPtr& parent, const std::string& name);

} // namespace pad::padkivoluna
