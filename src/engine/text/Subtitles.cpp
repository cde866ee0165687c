/*
 * Builds the display tree once, in the constructor: an outer container, a popup container inside
 * it, and in that a strip layer and a text layer. Showing a text fills the field, measures it and
 * fits the strip to that height. A spoken comment's id is first turned into a text through the
 * text store and then takes the same path. The engine is held weakly, and once it is gone a spoken
 * comment changes nothing on screen.
 */
#include "engine/text/Subtitles.h"

#include "engine/Engine.h"
#include "engine/managers/TexteManager.h"
#include "engine/text/StyleFormat.h"
#include "tools/GlobalesFunctions.h"

namespace engine {

namespace {
constexpr double kStoryHeight = 600;
constexpr double kTextX = 100, kTextWidth = 700, kTextY = 500;
} // namespace

Subtitles::Subtitles(const std::shared_ptr<Engine>& engine, std::optional<StyleRecord> style)
    : _style(std::move(style)), _engine(engine) {
    // A style passed in wins; without an engine or a style store _style can stay empty, and show
    // then applies no format.
    if (!_style && engine && engine->config()->styleManager) _style = engine->config()->styleManager->getStyle("ST", "ST");

    _container = std::make_shared<platform::Sprite>();
    _popupContainer = std::make_shared<platform::Sprite>();
    _container->addChild(_popupContainer);
    // Added in this order so that the text is drawn over the strip.
    for (const char* name : {"background", "text"}) {
        auto layer = std::make_shared<platform::Sprite>();
        layer->setName(name);
        _popupContainer->addChild(layer);
        _layers[name] = layer;
    }

    tools::RectangleOptions strip;
    strip.color = 0;
    strip.alpha = 0.4;
    strip.w = 800;
    strip.h = 100;
    _background = tools::GlobalesFunctions::createRectangle(strip);
    _background->setName("fond");
    _background->setMouseEnabled(false);
    _background->setMouseChildren(false);
    _background->setVisible(true);
    _layers["background"]->addChild(_background);

    _textField = std::make_shared<platform::TextField>();
    _textField->setX(kTextX);
    _textField->setY(kTextY);
    _textField->setBoxSize(kTextWidth, _textField->boxHeight());
    _textField->setAutoSize(platform::TextField::AutoSize::Left);
    _textField->setWordWrap(true);
    _textField->setEmbedFonts(true);
    _textField->setBorder(false);
    _textField->setBackground(false);
    _textField->setMouseEnabled(false);
    _textField->setSelectable(false);
    _layers["text"]->addChild(_textField);
    if (_style) _textFormat = textFormatOf(*_style, kHyphenatedKeys);

    hide();
}

void Subtitles::addToParent(const platform::ContainerPtr& container) {
    if (container) container->addChild(_container);
}

void Subtitles::removeFromParent() {
    if (auto parent = _container->parent()) parent->removeChild(_container);
}

void Subtitles::show(const std::optional<std::string>& text) {
    _textField->setHtmlText(text ? *text : std::string(NO_TEXT));
    // The format goes on before the height is read, since it can change how tall the wrapped text
    // is.
    if (_textFormat) _textField->setTextFormat(*_textFormat);
    const double height = _textField->height();
    // A text 40 high gets y 560, and the strip takes the same y and height.
    _textField->setY(kStoryHeight - height);
    _background->setHeight(height);
    _background->setY(_textField->y());
    _popupContainer->setVisible(true);
}

void Subtitles::showByCommentID(const std::string& soundId) {
    auto engine = _engine.lock();
    if (!engine) return;
    const auto& config = engine->config();
    // A plain prefix test: the language code comes from data.
    const std::string prefix = "S_" + config->lang + "_";
    std::string textId = soundId;
    // The strict size test keeps an id that is nothing but the prefix whole instead of cutting it
    // to an empty id.
    if (soundId.size() > prefix.size() && soundId.compare(0, prefix.size(), prefix) == 0)
        textId = soundId.substr(prefix.size());
    std::optional<std::string> text;
    if (config->texteManager) text = config->texteManager->getTexteByID(textId);
    if (!text) text = "Sous-titre " + textId + " non défini";
    show(text);
}

void Subtitles::hide() {
    _popupContainer->setVisible(false);
    _textField->setText("");
}

void Subtitles::setVisible(bool on) {
    // The popup container is left as it is, so a subtitle shown while switched off appears once
    // switched on.
    _visible = on;
    _container->setVisible(on);
}

} // namespace engine
