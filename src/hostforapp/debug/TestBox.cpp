/*
 * Manages a developer panel and what is named on it. Markers and text fields are kept in plain
 * lists searched from the front, while buttons and labels are left to _columns, which draws on the
 * same _panel. Clicks and pointer moves come back through the public callback members.
 */
#include "hostforapp/debug/TestBox.h"

#include "platform/core/events/InputEvents.h"

#include <algorithm>

namespace hostforapp {

TestBox::TestBox(const platform::ContainerPtr& container, platform::Value parameters)
    : _panel(std::make_shared<platform::MovieClip>()), _parameters(std::move(parameters)) {
    if (container) container->addChild(_panel);
    _panel->setVisible(false);
}

TestBox::~TestBox() {
    // Whoever still holds the panel, its old container no longer shows it.
    if (auto parent = _panel->parent()) parent->removeChild(_panel);
}

std::shared_ptr<MarkerPoint> TestBox::getMarker(const std::string& id) const {
    for (const auto& m : _markers)
        if (m.id == id) return m.marker;
    return nullptr;
}

void TestBox::removeMarker(const std::optional<std::string>& id) {
    if (!id) {
        _markers.clear();
        return;
    }
    std::erase_if(_markers, [&](const MarkerEntry& m) { return m.id == *id; });
}

std::shared_ptr<MarkerPoint> TestBox::addMarker(const std::string& id, const platform::ContainerPtr& container,
                                                double x, double y) {
    auto marker = std::make_shared<MarkerPoint>();
    marker->setX(x);
    marker->setY(y);
    if (container) container->addChild(marker);
    // A repeated id is added behind the earlier one, so getMarker goes on returning the older
    // marker.
    _markers.push_back({id, marker});
    return marker;
}

std::shared_ptr<platform::TextField> TestBox::getTextField(const std::string& id) const {
    for (const auto& t : _textfields)
        if (t.id == id) return t.textfield;
    return nullptr;
}

std::shared_ptr<platform::TextField> TestBox::addTextField(const std::string& id) {
    auto field = std::make_shared<platform::TextField>();
    field->setX(200);
    field->setY(0);
    field->setWidth(600);
    field->setHeight(200);
    field->setMultiline(true);
    field->setBorder(false);
    _panel->addChild(field);
    _textfields.push_back({id, field});
    return field;
}

void TestBox::setLabelsList(const std::vector<platform::FrameLabel>& labels) {
    // The address of onLabelClick is handed over, not the function it holds; the address stays
    // good because a TestBox can't be copied or moved.
    _columns.setLabelsList(labels, {{platform::MouseEvent::CLICK, &onLabelClick}});
}

void TestBox::setButtons(const platform::Value& list) {
    _columns.setButtons(list, {{platform::MouseEvent::CLICK, &onClick},
                               {platform::MouseEvent::ROLL_OVER, &onRollOver},
                               {platform::MouseEvent::ROLL_OUT, &onRollOut}});
}

platform::Value TestBox::getButtonByName(const std::string& name) const {
    const platform::Value& list = _columns.buttons();
    // Anything but a list, as well as a name that no record has, gives a null value; entries that
    // aren't records are skipped.
    if (!list.isList()) return platform::Value::null();
    for (const auto& entry : list.asList())
        if (entry.isRecord() && entry.asRecord().get("name").toText() == name) return entry;
    return platform::Value::null();
}

} // namespace hostforapp
