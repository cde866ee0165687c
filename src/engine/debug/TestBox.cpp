/*
 * Sets up a hidden panel on the engine's "top" layer and passes labels and buttons to the columns
 * with their click handlers. The engine must not be null, as the constructor asks it for the
 * layer.
 */
#include "engine/debug/TestBox.h"

#include "engine/Engine.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

TestBox::TestBox(const std::shared_ptr<Engine>& engine, platform::Value parameters)
    : _panel(std::make_shared<platform::MovieClip>()), _engine(engine), _parameters(std::move(parameters)) {
    if (auto top = engine->layer("top")) top->addChild(_panel);
    else platform::trace("TestBox: the engine has no \"top\" layer");
    _panel->setVisible(false);
}

TestBox::~TestBox() {
    // The layer may share ownership of the panel, so it is detached explicitly.
    if (auto parent = _panel->parent()) parent->removeChild(_panel);
}

void TestBox::setLabelsList(const std::vector<platform::FrameLabel>& labels) {
    _columns.setLabelsList(labels, {{platform::MouseEvent::CLICK, &onLabelClick}});
}

void TestBox::setButtons(const platform::Value& list) {
    _columns.setButtons(list, {{platform::MouseEvent::CLICK, &onClick}});
}

} // namespace engine
