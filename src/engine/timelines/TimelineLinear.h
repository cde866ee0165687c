#pragma once
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/Timeline.h"
#include "platform/core/values/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The story sequencer: a Timeline over a module's main clip that walks its
// frame labels in frame order. Each label is one step, chosen by its prefix:
// "WAIT" plays a child clip to its end, "PLAY" plays a segment, "ATTENTE"
// waits for the logic, anything else plays the comment of the label with the
// clip's "anim". Then it moves to the next label; after the last one it calls
// the logic's `endMODULE`.
class TimelineLinear : public Timeline {
public:
    // A label's entry in the module's table: a function run instead of all
    // automatic handling, or a text ("prioAnim": the anim, not the comment,
    // ends a comment step).
    using LabelEntry = std::variant<std::function<void()>, std::string>;
    using LabelsCallback = std::map<std::string, LabelEntry, std::less<>>;
    static constexpr const char* PRIO_ANIM = "prioAnim";

    // Without a table (nullopt) the sequencer only brings the clip to each
    // stop label; the logic moves on. `runtime` hears what the data lacks.
    static std::shared_ptr<TimelineLinear> create(platform::Runtime& runtime, const platform::MovieClipPtr& clip,
                                                  const std::shared_ptr<Engine>& engine,
                                                  const std::shared_ptr<StoryLogic>& logic, TimelineManagerPtr manager,
                                                  std::optional<LabelsCallback> labelsCallback = std::nullopt);
    TimelineLinear(Passkey, platform::Runtime& runtime, const platform::MovieClipPtr& clip,
                   const std::shared_ptr<Engine>& engine,
                   const std::shared_ptr<StoryLogic>& logic, TimelineManagerPtr manager,
                   std::optional<LabelsCallback> labelsCallback);

    // One step: a jump to `labelStop` (then its label protocol), or a played
    // stretch from `labelPlay`. `afterLabelStop` is not read.
    void GotoAndPlayUntil(PlayUntilOptions p) override;
    // Ends the current step and starts the next one, or calls `endMODULE`.
    void nextLabel();
    // While a pause holds the story, what comes due waits: a label's
    // handling once its frame is built, a segment's hook, the move to the
    // next label. The end of the hold runs it, in order, unless a later step
    // has replaced the one it belongs to.
    void setHeld(bool held);
    bool held() const { return _held; }
    // Every timeline clip under the main clip, the main clip first.
    std::vector<platform::DisplayObjectPtr> initListeMovie() const;
    // Stops the clips that left the main clip since the step began.
    void testeListeMovie();
    void destroy() override;

    // The kind of a label: its text up to the first "_" (the whole label without one).
    static std::string labelPrefix(const std::string& label);
    // The comment code of a comment label: without a leading "_", cut before
    // its first space after the first character.
    static std::string commentCode(const std::string& label);
    // The child a WAIT label names: after its first "_", cut the same way.
    static std::string waitChildName(const std::string& label);

    // Called with {label} whenever a step ends.
    std::function<void(const platform::Record&)> onLabelEnd;
    // The options of the last step, kept by reference.
    std::shared_ptr<PlayUntilOptions> GotoAndPlayUntilParams;
    // The timeline of the child clip that the current step plays.
    TimelinePtr interneAnim;

    std::string toString() const override { return "[object TimelineLinear]"; }

private:
    // Not owned: the runtime outlives every engine and sequencer in it.
    platform::Runtime& _runtime;
    // The end action handed to the comment, WAIT child or anim of the current
    // step: it moves the story on only while that step is still the current
    // one, so an earlier step that ends late cannot advance it a second time.
    std::function<void()> endOfThisStep();
    // `nextLabel` for the sequencer's own segments.
    std::function<void()> nextLabelAction();
    // Runs `act` now, or keeps it for the end of the hold.
    void whenFree(std::function<void()> act);
    void labelProtocol(const std::string& label, const platform::MovieClipPtr& target);
    void commentStep(const std::string& label, const platform::MovieClipPtr& target);
    // Plays `clip` on a new timeline (kept as interneAnim) from `start` to its last frame.
    void playChild(const platform::MovieClipPtr& clip, std::int32_t start, std::function<void()> callback);
    void callHook(const std::string& name, const std::string& traceSuffix);
    void stopNoiseClips(const platform::MovieClipPtr& main);
    const LabelEntry* entryOf(const std::string& label) const;
    std::shared_ptr<Timeline> boundTimeline(const platform::MovieClipPtr& main);

    std::optional<LabelsCallback> _labelsCallback;
    std::weak_ptr<StoryLogic> _levelFunction;
    std::vector<std::weak_ptr<platform::DisplayObject>> _listeMovieBeforeGTAPU;
    // Counts the steps started: the identity of the current one.
    std::uint64_t _step = 0;
    bool _held = false;
    // What came due during the hold, with the step it belongs to.
    std::vector<std::pair<std::uint64_t, std::function<void()>>> _pending;
};

using TimelineLinearPtr = std::shared_ptr<TimelineLinear>;

} // namespace engine
