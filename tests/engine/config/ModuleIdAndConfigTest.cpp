/*
 * Checks how a module id is split into its parts, how Config derives names from them, and how its
 * fields are filled by name from a Record or an XML element. The last test reads the caller's
 * parameters, which Config finds through its context.
 */
#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/errors/GameEngineError.h"
#include "engine/typeargument/ModuleCallerParameter.h"

#include <gtest/gtest.h>

using engine::Config;
using engine::ModuleId;

TEST(ModuleId, PartsOfAnId) {
    struct Case { const char* id; std::uint32_t num; const char* code; const char* project; };
    // The code is the first three characters and the project the next three, so KIVOLUNA153 gives
    // KIV and OLU. The number is the part after the first underscore, up to a second one if
    // present. It falls back to 0 when it's missing, has a stray letter as in 3x, or doesn't fit
    // in 32 bits.
    const Case cases[] = {
        {"REC122_03", 3, "REC", "122"},   {"REC122_00", 0, "REC", "122"}, {"KIVOLUNA153", 0, "KIV", "OLU"},
        {"REC122_3x", 0, "REC", "122"},   {"REC122_12_B", 12, "REC", "122"}, {"REC122_", 0, "REC", "122"},
        {"GEN153_00", 0, "GEN", "153"},   {"", 0, "", ""},                 {"AB", 0, "AB", ""},
        {"REC122_99999999999", 0, "REC", "122"},
    };
    for (const auto& c : cases) {
        ModuleId m = ModuleId::parse(c.id);
        EXPECT_EQ(m.name, c.id);
        EXPECT_EQ(m.num, c.num) << c.id;
        EXPECT_EQ(m.rubriqueCode, c.code) << c.id;
        EXPECT_EQ(m.projetNumStr, c.project) << c.id;
    }
}

TEST(Config, DefaultsAndDerivedNames) {
    Config c;
    EXPECT_EQ(c.lang, "FR");
    EXPECT_TRUE(c.musicOn);
    EXPECT_TRUE(c.fullscreen);
    EXPECT_TRUE(c.subtitlesOn);
    EXPECT_TRUE(std::isnan(c.frameRateOriginal));
    EXPECT_EQ(c.loadedBytes, 0);
    EXPECT_TRUE(c.layers.empty());
    EXPECT_EQ(c.callerParameters(), nullptr);

    c.applyModuleId("REC122_01");
    EXPECT_EQ(c.moduleNum, 1u);
    EXPECT_EQ(c.rubriqueName(), "REC122");
    EXPECT_EQ(c.commentName(), "S_FR_REC122_01_");
    EXPECT_EQ(c.noiseName(), "B_REC122_01_");
}

TEST(Config, ProjectNumberInThreeDigits) {
    struct Case { std::uint32_t n; const char* text; };
    for (const auto& c : {Case{7, "007"}, Case{42, "042"}, Case{153, "153"}, Case{1000, "1000"}, Case{0, "000"}}) {
        Config config;
        // Pads to at least three digits without cutting longer numbers: 7 becomes 007, 1000 stays
        // as it is, and both read back unchanged.
        config.setProjetNum(c.n);
        EXPECT_EQ(config.projetNumStr, c.text);
        EXPECT_EQ(config.projetNum(), c.n);
    }
}

TEST(Config, InitializeFillsFieldsByNameAndRefusesOthers) {
    Config c;
    // Values are converted to the type of the field, so the text 4 becomes the number 4, and
    // projetNum 9 ends up in the three-digit form.
    c.initialize(platform::Record{{"musicOn", false}, {"moduleNum", "4"}, {"lang", "EN"}, {"projetNum", 9}});
    EXPECT_FALSE(c.musicOn);
    EXPECT_EQ(c.moduleNum, 4u);
    EXPECT_EQ(c.lang, "EN");
    EXPECT_EQ(c.projetNumStr, "009");

    pugi::xml_document doc;
    doc.load_string(R"(<Config><Param nom="subtitlesOn" valeur="no"/><Param nom="volume" valeur="3.7" type="int"/></Config>)");
    c.initialize(doc.document_element());
    EXPECT_FALSE(c.subtitlesOn);
    EXPECT_EQ(c.volume, 3);

    try {
        c.initialize(platform::Record{{"notAField", 1}});
        FAIL() << "an unknown field was accepted";
    } catch (const engine::GameEngineError& e) {
        EXPECT_NE(std::string(e.what()).find("notAField"), std::string::npos);
    }
}

TEST(Config, CallerParametersComeFromTheContext) {
    Config c;
    c.context = std::make_shared<engine::Context>();
    EXPECT_EQ(c.callerParameters(), nullptr);
    c.context->initParams = std::make_shared<platform::Record>();
    // A value of the wrong type counts as no request: the result is null, not an error.
    c.context->initParams->set("callerParameters", "not a request");
    EXPECT_EQ(c.callerParameters(), nullptr);
    auto request = std::make_shared<engine::ModuleCallerParameter>();
    c.context->initParams->set("callerParameters", platform::Value(request));
    EXPECT_EQ(c.callerParameters(), request);
}
