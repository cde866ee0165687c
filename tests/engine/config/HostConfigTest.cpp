/*
 * Feeds small XML fragments, and the application's own config.xml, through hostConfigElement into
 * HostConfig and checks the fields that come out. Two helpers wrap Param elements in the expected
 * nesting and build the object from them. Declared settings can be read as members or through
 * get(name), while other named ones are gathered in further(). The last test copies one
 * configuration into another with fromObj and then changes the copy.
 */
#include "engine/config/DataFiles.h"
#include "engine/config/HostConfig.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::HostConfig;
using platform::Value;

namespace {

pugi::xml_document configOf(const std::string& params) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(("<VerbelWeb><Module><Config>" + params + "</Config></Module></VerbelWeb>").c_str()));
    return doc;
}

// The document is destroyed on return, so HostConfig has to take its values during construction
// and keep nothing that points into the XML tree.
HostConfig hostConfigOf(const std::string& params) {
    auto doc = configOf(params);
    return HostConfig(engine::hostConfigElement(doc));
}

} // namespace

TEST(HostConfig, ParamsAreTypedByAttributeOrByTheFieldTheyFill) {
    struct Case { const char* param; const char* name; Value expected; };
    // fullscreen is true by default, so the false expected for "yes" and "TRUE" shows that the
    // value was really applied and that neither spelling counts as true. Numbers drop their
    // fraction under type int, 12.9 giving 12, and text that is no number gives 0 there.
    const Case cases[] = {
        {R"(<Param nom="fullscreen" valeur="yes"/>)", "fullscreen", false},
        {R"(<Param nom="fullscreen" valeur="TRUE"/>)", "fullscreen", false},
        {R"(<Param nom="subtitlesOn" valeur="true"/>)", "subtitlesOn", true},
        // A declared field keeps its type whatever the attribute says.
        {R"(<Param nom="fullscreen" valeur="false" type="string"/>)", "fullscreen", false},
        {R"(<Param nom="fullscreen" valeur="true" type="string"/>)", "fullscreen", true},
        {R"(<Param nom="loaderOptimization" valeur=" 25 "/>)", "loaderOptimization", 25.0},
        {R"(<Param nom="loaderOptimization" valeur=""/>)", "loaderOptimization", 0.0},
        {R"(<Param nom="quality" valeur="HIGH"/>)", "quality", "HIGH"},
        // Further fields: text unless the type says otherwise.
        {R"(<Param nom="numMag" valeur="153"/>)", "numMag", "153"},
        {R"(<Param nom="count" valeur="12.9" type="int"/>)", "count", 12.0},
        {R"(<Param nom="count" valeur="abc" type="int"/>)", "count", 0.0},
        {R"(<Param nom="ratio" valeur="1.5" type="number"/>)", "ratio", 1.5},
        {R"(<Param nom="flag" valeur="true" type="boolean"/>)", "flag", true},
        {R"(<Param nom="flag" valeur="1" type="boolean"/>)", "flag", false},
        {R"(<Param nom="list" valeur="a,b,,c" type="array"/>)", "list", platform::List{"a", "b", "", "c"}},
        {R"(<Param nom="list" valeur="" type="array"/>)", "list", platform::List{""}},
        {R"(<Param nom="odd" valeur="x" type="weird"/>)", "odd", "x"},
        // A later Param wins, and keeps the type the first one gave the field.
        {R"(<Param nom="n" valeur="1" type="number"/><Param nom="n" valeur="7"/>)", "n", 7.0},
        {R"(<Param nom="quality" valeur="LOW"/><Param nom="quality" valeur="BEST"/>)", "quality", "BEST"},
    };
    for (const auto& c : cases) EXPECT_EQ(hostConfigOf(c.param).get(c.name), c.expected) << c.param;

    // NaN is unequal to itself, so this case can't sit in the table above. Bad text gives NaN
    // under type number but 0 under int.
    EXPECT_TRUE(std::isnan(hostConfigOf(R"(<Param nom="r" valeur="x1" type="number"/>)").get("r").asNumber()));
}

TEST(HostConfig, OnlyDirectParamsCountAndNamelessOnesAreSkipped) {
    // The first Param sits one level too deep, the second has no nom and the last element isn't a
    // Param, so none of them may leave a field.
    auto hc = hostConfigOf(R"(<Params><Param nom="VoirIdentifiantsCredits" valeur="true"/></Params>
                              <Param valeur="lost"/><gNbREC>6</gNbREC>)");
    EXPECT_TRUE(hc.get("VoirIdentifiantsCredits").isAbsent());
    EXPECT_TRUE(hc.further().empty());
}

TEST(HostConfig, DefaultsWithoutModuleConfig) {
    pugi::xml_document doc;
    // Module has no Config child here, so the constructor must cope with what hostConfigElement
    // gives when there is nothing to find.
    doc.load_string("<VerbelWeb><Module/></VerbelWeb>");
    HostConfig hc(engine::hostConfigElement(doc));
    EXPECT_EQ(hc.firstModuleToLaunch, "");
    EXPECT_TRUE(hc.fullscreen);
    EXPECT_FALSE(hc.subtitlesOn);
    EXPECT_EQ(hc.quality, "medium");
    EXPECT_EQ(hc.magSom, "");
    EXPECT_EQ(hc.loaderOptimization, 10);
    EXPECT_TRUE(hc.further().empty());
}

TEST(HostConfig, TheAppsHostConfigurationFile) {
    platform::ContentFiles files(CONTENT_DIR);
    auto read = engine::readDataFile(files, "config.xml");
    ASSERT_TRUE(read.ok()) << read.error;
    HostConfig hc(engine::hostConfigElement(*read.xml));
    EXPECT_TRUE(hc.fullscreen);
    EXPECT_FALSE(hc.subtitlesOn);
    EXPECT_EQ(hc.quality, "HIGH");
    EXPECT_EQ(hc.magSom, "KIV");
    EXPECT_EQ(hc.get("loaderOptimization"), Value(0.0));
    EXPECT_EQ(hc.firstModuleToLaunch, "REC122_00");
    platform::Record further{{"title", "Lila et Caramel"}, {"numMag", "122"}, {"Langue", "FR"}, {"traceBox", "on"}, {"preload_movie_visible", "yes"},
                             {"preload_bar_visible", "yes"}, {"pad_show", "yes"}, {"secure_mode", "no"}};
    EXPECT_EQ(hc.further(), further);
}

TEST(HostConfig, FromObjMakesAnIndependentCopy) {
    auto source = hostConfigOf(R"(<Param nom="magSom" valeur="KIV"/><Param nom="numMag" valeur="153"/>
                                  <Param nom="list" valeur="a,b" type="array"/>)");
    HostConfig copy;
    // This name isn't in the source, so its survival shows that fromObj merges into the copy
    // without clearing it first.
    copy.set("kept", "here");
    copy.fromObj(source);
    EXPECT_EQ(copy.magSom, "KIV");
    EXPECT_EQ(copy.get("numMag"), Value("153"));
    EXPECT_EQ(copy.get("kept"), Value("here"));

    copy.magSom = "GEN";
    // Needs a deep copy: if both objects shared one list, this third item would raise the source's
    // size from 2 to 3.
    copy.get("list").asList().push_back("c");
    copy.set("numMag", "999");
    EXPECT_EQ(source.magSom, "KIV");
    EXPECT_EQ(source.get("numMag"), Value("153"));
    EXPECT_EQ(source.get("list").asList().size(), 2u);
}
