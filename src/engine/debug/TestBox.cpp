#include "engine/debug/TestBox.h"

#include "engine/Engine.h"
#include "platform/InputEvents.h"
#include "platform/Trace.h"

namespace engine {

TestBox::TestBox(const std::shared_ptr<Engine>& engine, platform::Value parameters)
    : _panel(std::make_shared<platform::MovieClip>()), _engine(engine), _parameters(std::move(parameters)) {
    const auto& layers = engine->config()->layers;
    if (auto top = layers.find("top"); top != layers.end() && top->second) top->second->addChild(_panel);
    else platform::trace("TestBox: the engine has no \"top\" layer");
    _panel->setVisible(false);
}

TestBox::~TestBox() {
    takeOff(_buttonViews);
    takeOff(_labelViews);
    if (auto parent = _panel->parent()) parent->removeChild(_panel);
}

TestBox::Hooked TestBox::addButton(const tools::Button1::Look& look, const std::string& name, double y,
                                   NameCallback TestBox::*callback) {
    auto button = tools::Button1::create(look);
    button->setName(name);
    button->setY(y);
    // The handler lives on the button, which the panel holds: it is taken
    // off when the button goes, and by the destructor.
    auto handler = button->on(platform::MouseEvent::CLICK, [this, callback, name](platform::Event&) {
        if (auto& report = this->*callback) report(name);
    });
    _panel->addChild(button);
    return {button, handler};
}

void TestBox::takeOff(std::vector<Hooked>& buttons) {
    for (auto& b : buttons) {
        b.button->setVisible(false);
        b.button->removeEventListener(platform::MouseEvent::CLICK, b.handler);
        if (b.button->parent() == _panel) _panel->removeChild(b.button);
    }
    buttons.clear();
}

void TestBox::setLabelsList(const std::vector<platform::FrameLabel>& labels) {
    takeOff(_labelViews);
    _labels.clear();
    tools::Button1::Look look;
    look.fontSize = 9;
    look.width = 150;
    look.height = 15;
    look.cornerSize = 0;
    double y = 0;
    for (const auto& item : labels) {
        look.label = item.name;
        auto hooked = addButton(look, item.name, y, &TestBox::onLabelClick);
        _labels.push_back({hooked.button, item.name, item.name});
        _labelViews.push_back(std::move(hooked));
        y += look.height + 1;
    }
}

void TestBox::setButtons(const platform::Value& list) {
    takeOff(_buttonViews);
    _buttons = list;
    if (!_buttons.isList()) return;
    tools::Button1::Look look;
    double y = 0;
    for (auto& entry : _buttons.asList()) {
        if (!entry.isRecord()) continue;
        auto& record = entry.asRecord();
        look.label = record.get("label").toText();
        auto hooked = addButton(look, record.get("name").toText(), y, &TestBox::onClick);
        record.set("btn", platform::Value(hooked.button));
        _buttonViews.push_back(std::move(hooked));
        y += look.height + 1;
    }
}

} // namespace engine
