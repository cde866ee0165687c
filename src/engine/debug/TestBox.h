#pragma once
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/TimelineDef.h"
#include "platform/core/values/Value.h"
#include "tools/debug/Button1.h"
#include "tools/debug/DebugButtons.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;

// A developer panel in the engine's "top" layer, hidden at first, that lists
// buttons and label buttons from its top and reports their clicks by name.
class TestBox {
public:
    using NameCallback = std::function<void(const std::string& name)>;

    using LabelEntry = tools::DebugButtons<tools::Button1>::LabelEntry;

    // The panel goes into the engine's "top" layer (traced when there is none).
    explicit TestBox(const std::shared_ptr<Engine>& engine, platform::Value parameters = {});
    ~TestBox();
    TestBox(const TestBox&) = delete;
    TestBox& operator=(const TestBox&) = delete;

    // One small button per label, named after it, 16 pixels apart; a click
    // calls onLabelClick with the name. Replaces the label buttons before.
    void setLabelsList(const std::vector<platform::FrameLabel>& labels);
    // One button per record of the list (`label`, `name`), 31 pixels apart;
    // a click calls onClick with the name, and each record's `btn` is set to
    // its button. Replaces the buttons before; the list is the caller's, and
    // setting the same list again shows its buttons again.
    void setButtons(const platform::Value& list);

    bool visible() const { return _panel->visible(); }
    void setVisible(bool on) { _panel->setVisible(on); }

    NameCallback onClick;
    NameCallback onLabelClick;

    const platform::MovieClipPtr& panel() const { return _panel; }
    const std::vector<LabelEntry>& labels() const { return _columns.labels(); }

private:
    platform::MovieClipPtr _panel;
    std::weak_ptr<Engine> _engine;
    platform::Value _parameters;
    tools::DebugButtons<tools::Button1> _columns{_panel};
};

} // namespace engine
