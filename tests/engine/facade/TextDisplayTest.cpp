/*
 * Shows and hides text blocs, captions, info bubbles and plain text fields through the engine, and
 * checks where each lands on the display list and how it looks. Requests are records: the engine
 * reads an id or a text from them and, for captions, also writes its defaults back. Style comes in
 * layers, with an explicit style or the text's own over its group's, and a model field's format
 * beneath them for plain text. Position comes from a model or reference object found by name or
 * given in the request, so the tests first build that object in a layer.
 */
#include "engine/facade/DisplayTestSupport.h"

#include "engine/managers/MediasManager.h"
#include "engine/managers/TexteManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaTexte.h"
#include "engine/medias/MediaVideo.h"
#include "engine/text/SimpleTextBloc.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/TextField.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/CairoRenderService.h"
#include "tools/GlobalesFunctions.h"

#include <gtest/gtest.h>

using namespace enginetest;
using engine::TextBloc;
using platform::Record;
using platform::Value;

using TextDisplayOperations = DisplayOperations;

TEST_F(TextDisplayOperations, ATextBlocNeedsAnIdOrAText) {
    Record none;
    // Caught by hand and not with EXPECT_THROW, because the message is checked as well as the
    // type.
    try {
        engine->showTextBloc(none);
        FAIL() << "no error";
    } catch (const engine::GameEngineError& e) {
        EXPECT_STREQ(e.what(), "argument id or text should exist");
    }

    // An unknown id is milder than a missing one: the caller still gets a bloc on the display,
    // empty, and a warning is traced.
    Record unknown{{"id", "NOPE"}};
    auto bloc = engine->showTextBloc(unknown);
    ASSERT_TRUE(bloc);
    EXPECT_EQ(bloc->text(), "");
    EXPECT_TRUE(traces.contains("WARNING : text with id : NOPE doesn't exists"));
    EXPECT_EQ(bloc->parent(), layer("content")) << "the default parent";
    EXPECT_EQ(bloc->type, "NOPE") << "the id's group";
    EXPECT_FALSE(bloc->mouseEnabled());
}

TEST_F(TextDisplayOperations, TheStyleChainGivesTheTextsOwnLookAndLineBreaks) {
    Record byId{{"id", "LM00"}, {"x", 12}, {"y", 34}};
    // The cast gives access to the inner text field and style, which are checked below.
    auto bloc = std::dynamic_pointer_cast<engine::SimpleTextBloc>(engine->showTextBloc(byId));
    ASSERT_TRUE(bloc);
    EXPECT_EQ(bloc->text(), "Le poney\nau pré") << "\"§\" becomes a line break";
    EXPECT_EQ(bloc->id, "LM00");
    EXPECT_EQ(bloc->type, "LM00") << "the id's part before its first \"_\"";
    EXPECT_DOUBLE_EQ(bloc->x(), 12);
    EXPECT_DOUBLE_EQ(bloc->y(), 34);
    const auto format = bloc->textField()->textFormat();
    EXPECT_EQ(format.font, "KidPrintMT") << "the text's own style over the group's";
    EXPECT_EQ(format.size, 28);
    EXPECT_EQ(format.bold, true) << "bold from the data file takes effect";
    EXPECT_EQ(format.color, 0xFFFFFEu) << "the group's colour";
    EXPECT_EQ(format.align, "center");

    // An explicit style wins; a target field is filled with "§" kept.
    Record named{{"id", "LM01"}, {"idStyle", "LM.LM02"}};
    auto italic = std::dynamic_pointer_cast<engine::SimpleTextBloc>(engine->showTextBloc(named));
    EXPECT_EQ(italic->textField()->textFormat().italic, true);
    EXPECT_EQ(italic->textField()->textFormat().underline, true);
    EXPECT_DOUBLE_EQ(italic->style().get("backgroundOpacity").asNumber(), 50);

    auto field = std::make_shared<platform::TextField>();
    layer("menu")->addChild(field);
    // With a target the engine fills the given field and creates no bloc, so the result is null
    // and callers must not use it.
    Record target{{"id", "LM00"}, {"target", Value(field)}};
    EXPECT_EQ(engine->showTextBloc(target), nullptr);
    EXPECT_EQ(field->text(), "Le poney§au pré");
    EXPECT_EQ(field->defaultTextFormat().font, "KidPrintMT");
}

TEST_F(TextDisplayOperations, ACaptionTakesTheFirstModelThatItsPatternFinds) {
    auto scene = std::make_shared<platform::Sprite>();
    layer("content")->addChild(scene);
    auto group = std::make_shared<platform::Sprite>();
    group->setName("group");
    scene->addChild(group);
    // Its name continues after the id, so "^texte_LM01" matches "texte_LM01_01" too. It sits one
    // level deeper than the exact name, but its group was added first, and the search goes down
    // into the group before it looks at the next sibling.
    auto bis = box("texte_LM01_01", 100, 100, 200, 50);
    group->addChild(bis);
    auto own = box("texte_LM01", 400, 400, 300, 80);
    scene->addChild(own);

    Record options{{"id", "LM01"}, {"parent", Value(scene)}};
    auto bloc = engine->showLM(options);
    ASSERT_TRUE(bloc);
    // The default pattern has no end anchor: the first match in search order wins.
    EXPECT_EQ(options.get("findModelPattern"), Value("^texte_#ID#"));
    EXPECT_EQ(options.get("typeBloc"), Value("LM"));
    EXPECT_FALSE(bis->visible()) << "the model is hidden";
    EXPECT_TRUE(own->visible());
    EXPECT_EQ(bloc->parent(), scene) << "`parent` given";
    EXPECT_EQ(bloc->type, "LM");
    EXPECT_EQ(bloc->text(), "Légende un");
    // Centred on the model, wrapped at its width.
    EXPECT_NEAR(bloc->x() + bloc->width() / 2, 200, 0.5);
    EXPECT_NEAR(bloc->y() + bloc->height() / 2, 125, 0.5);
    EXPECT_LE(bloc->width(), 200.5);

    // With a model: its parent by default.
    Record withModel{{"id", "LM01"}, {"model", Value(own)}};
    auto second = engine->showLM(withModel);
    EXPECT_EQ(second->parent(), scene);
    EXPECT_FALSE(own->visible());

    // Without a container to search, hideLM() leaves everything in place. With `into`, it removes
    // each caption in that container, including the second one, which was made from another model.
    Record nothing;
    engine->hideLM(nothing);
    EXPECT_TRUE(bloc->visible());
    Record into{{"into", Value(scene)}};
    engine->hideLM(into);
    EXPECT_FALSE(bloc->visible());
    EXPECT_EQ(bloc->parent(), nullptr);
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(TextDisplayOperations, InfoBubblesStayInsideTheStoryArea) {
    auto reference = box("ref", 300, 2, 100, 30);
    layer("content")->addChild(reference);

    // Position 12 asks for a place above the reference. That has its top at y = 2, which leaves no
    // room, so the bubble is moved to 0 and overlaps it. Horizontally it is centred at 300 + 100 /
    // 2 = 350.
    Record above{{"id", "IB00"}, {"reference", Value(reference)}, {"position", 12}};
    auto bubble = engine->showIB(above);
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->parent(), layer("top"));
    EXPECT_EQ(bubble->type, "IB");
    EXPECT_DOUBLE_EQ(bubble->y(), 0) << "above the top edge: moved down to 0";
    EXPECT_NEAR(bubble->x() + bubble->width() / 2, 350, 0.5);

    Record below{{"id", "IB00"}, {"reference", Value(reference)}, {"position", 6}};
    auto second = engine->showIB(below);
    EXPECT_EQ(bubble->parent(), nullptr) << "an earlier bubble is removed";
    // The reference's top and height plus a gap of 5 give 37.
    EXPECT_DOUBLE_EQ(second->y(), 2 + 30 + 5);

    // The bubble's size depends on its text, so markers stand for results that need it: -1 means
    // pushed back against the right or bottom edge, and -2 means centred on the given x.
    struct Case { double x, y; double expectedX, expectedY; };
    // A given x is the bubble's centre and a given y its top: at (400, 300) it starts at 400 - w /
    // 2 and 300. The other two points would put it outside the 800 by 600 area, past one corner or
    // the opposite one.
    for (const Case c : {Case{790, 590, -1, -1}, Case{-50, -20, 0, 0}, Case{400, 300, -2, 300}}) {
        Record at{{"text", "Une bulle d'aide"}, {"x", c.x}, {"y", c.y}};
        auto b = engine->showIB(at);
        const double w = b->width(), h = b->height();
        EXPECT_DOUBLE_EQ(b->x(), c.expectedX == -1 ? 800 - w : c.expectedX == -2 ? 400 - w / 2 : c.expectedX);
        EXPECT_DOUBLE_EQ(b->y(), c.expectedY == -1 ? 600 - h : c.expectedY);
        EXPECT_GE(b->x(), 0);
        EXPECT_LE(b->x() + w, 800);
        EXPECT_LE(b->y() + h, 600);
    }
    engine->hideIB();
    EXPECT_EQ(layer("top")->numChildren(), 0);
    // Hiding again with no bubble shown must be harmless.
    engine->hideIB();
}

TEST_F(TextDisplayOperations, APlainTextTakesItsModelsPlace) {
    auto scene = std::make_shared<platform::Sprite>();
    layer("content")->addChild(scene);
    auto model = std::make_shared<platform::TextField>();
    model->setName("texte_TE00");
    model->setX(40);
    model->setY(50);
    scene->addChild(model);

    // Neither parent nor model is given: the model is found by its name, and its parent receives
    // the new field.
    Record options{{"id", "TE00"}};
    auto entry = engine->showText(options);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, "TE00");
    ASSERT_EQ(scene->numChildren(), 2);
    // Index 0 is still the model; the new field is added after it.
    auto field = platform::as<platform::TextField>(scene->getChildAt(1));
    ASSERT_TRUE(field);
    EXPECT_EQ(field->text(), "Le galop");
    EXPECT_EQ(field->textFormat().font, "Comic Sans MS");
    EXPECT_EQ(field->textFormat().size, 24);
    EXPECT_DOUBLE_EQ(field->x(), 40) << "left-aligned: at the model's place";
    EXPECT_DOUBLE_EQ(field->y(), 50);

    // A text field cannot hold children, so it is refused as a place to search for the model.
    Record notAContainer{{"id", "TE00"}, {"reference", Value(std::make_shared<platform::TextField>())}};
    EXPECT_THROW(engine->showText(notAContainer), engine::GameEngineError);
    Record hidden{{"id", "TE00"}};
    EXPECT_EQ(engine->hideText(hidden), entry);
}

TEST_F(TextDisplayOperations, APlainTextTakesFromItsModelWhatItsStyleLeavesOut) {
    // The model field's format is the lowest layer. IB's style has a font and
    // a size but no alignment: the model's "left" puts the text at its place.
    // A text without a style takes the model's font and size as well.
    struct Case {
        bool styled;
        const char* font;
        double size;
    };
    // The styled case has to come first: the other one clears the style on the entry held by the
    // text manager, and that entry is shared by both rounds.
    for (const Case& c : {Case{true, "Comic Sans MS", 14}, Case{false, "KidPrintMT", 30}}) {
        SCOPED_TRACE(c.styled ? "styled" : "no style");
        auto scene = std::make_shared<platform::Sprite>();
        layer("content")->addChild(scene);
        auto model = std::make_shared<platform::TextField>();
        model->setName("texte_IB00");
        model->setX(40);
        model->setY(50);
        // Font and size differ from those of the style, so the result shows which layer each came
        // from.
        platform::TextFormat own;
        own.font = "KidPrintMT";
        own.size = 30;
        own.align = "left";
        model->setTextFormat(own);
        scene->addChild(model);
        auto entry = engine->config()->texteManager->getMedias("IB00");
        ASSERT_TRUE(entry);
        if (!c.styled) entry->style.reset();

        Record options{{"id", "IB00"}};
        engine->showText(options);
        ASSERT_EQ(scene->numChildren(), 2);
        auto field = platform::as<platform::TextField>(scene->getChildAt(1));
        ASSERT_TRUE(field);
        EXPECT_EQ(field->textFormat().font, c.font);
        EXPECT_EQ(field->textFormat().size, c.size);
        EXPECT_DOUBLE_EQ(field->x(), 40);
        EXPECT_DOUBLE_EQ(field->y(), 50);
        // The next round builds a model of the same name; if this scene stayed, the search could
        // find the old one.
        layer("content")->removeChild(scene);
    }
}
