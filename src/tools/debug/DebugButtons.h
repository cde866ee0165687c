#pragma once
#include "platform/core/events/InputEvents.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/TimelineDef.h"
#include "platform/core/values/Value.h"
#include "tools/debug/Button1.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tools {

// The buttons and label buttons of a developer panel: each list replaces
// the one before, stacked from the panel's top with a gap of 1 pixel, and
// the pointer events named in its reports call a callback with the button's
// name. The callbacks are read when the event comes, so they may be set at
// any time; they must outlive this object, which unhooks every handler.
template <class ButtonT>
class DebugButtons {
public:
    using NameCallback = std::function<void(const std::string& name)>;
    // Event types and the callbacks they call.
    using Reports = std::vector<std::pair<std::string, const NameCallback*>>;

    struct LabelEntry {
        std::shared_ptr<ButtonT> btn;
        std::string name;
        std::string label;
    };

    explicit DebugButtons(platform::MovieClipPtr panel) : _panel(std::move(panel)) {}
    ~DebugButtons() {
        takeOff(_buttonViews);
        takeOff(_labelViews);
    }
    DebugButtons(const DebugButtons&) = delete;
    DebugButtons& operator=(const DebugButtons&) = delete;

    // One small button per label (font size 9, 150 by 15, square corners),
    // named after it.
    void setLabelsList(const std::vector<platform::FrameLabel>& labels, const Reports& reports) {
        takeOff(_labelViews);
        _labels.clear();
        Button1::Look look;
        look.fontSize = 9;
        look.height = 15;
        look.cornerSize = 0;
        for (const auto& item : labels) {
            look.label = item.name;
            _labelViews.push_back(addButton(look, item.name, _labelViews.size(), reports));
            _labels.push_back({_labelViews.back().button, item.name, item.name});
        }
    }

    // One button per record of the caller's list (`label`, `name`), each
    // record's `btn` set to its button; the list is kept as it is.
    void setButtons(const platform::Value& list, const Reports& reports) {
        takeOff(_buttonViews);
        _buttons = list;
        if (!_buttons.isList()) return;
        Button1::Look look;
        for (auto& entry : _buttons.asList()) {
            if (!entry.isRecord()) continue;
            auto& record = entry.asRecord();
            look.label = record.get("label").toText();
            _buttonViews.push_back(addButton(look, record.get("name").toText(), _buttonViews.size(), reports));
            record.set("btn", platform::Value(_buttonViews.back().button));
        }
    }

    const platform::Value& buttons() const { return _buttons; }
    const std::vector<LabelEntry>& labels() const { return _labels; }

private:
    struct Hooked {
        std::shared_ptr<ButtonT> button;
        std::vector<std::pair<std::string, platform::EventHandler>> handlers;
    };

    // The button of that look at place `index` of its column.
    Hooked addButton(const Button1::Look& look, const std::string& name, size_t index, const Reports& reports) {
        auto button = ButtonT::create(look);
        button->setName(name);
        button->setY(double(index) * (look.height + 1));
        Hooked hooked{button, {}};
        for (const auto& report : reports) {
            const auto& callback = report.second;
            hooked.handlers.emplace_back(report.first, button->on(report.first, [callback, name](platform::Event&) {
                if (*callback) (*callback)(name);
            }));
        }
        _panel->addChild(button);
        return hooked;
    }

    void takeOff(std::vector<Hooked>& buttons) {
        for (auto& b : buttons) {
            b.button->setVisible(false);
            for (const auto& [type, handler] : b.handlers) b.button->removeEventListener(type, handler);
            if (b.button->parent() == _panel) _panel->removeChild(b.button);
        }
        buttons.clear();
    }

    platform::MovieClipPtr _panel;
    platform::Value _buttons;
    std::vector<Hooked> _buttonViews;
    std::vector<LabelEntry> _labels;
    std::vector<Hooked> _labelViews;
};

} // namespace tools
