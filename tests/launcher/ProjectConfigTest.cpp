/*
 * Shows how launcher::ProjectConfig fills its values, from the Param entries of a Config element
 * or from a Record, on top of defaults that stay for any name the input leaves out.
 */
#include "launcher/ProjectConfig.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

namespace {

// Params convert by their `type`, else by the type of the value held.
TEST(LauncherProjectConfig, ReadsParamsByTheirTypeOrTheValueHeld) {
    platform::TraceCapture quiet;
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<Config>
        <Param nom="fullscreen" valeur="false"/>
        <Param nom="firstModuleToLaunch" valeur="REC122_00"/>
        <Param nom="count" valeur="12" type="int"/>
        <Param nom="ratio" valeur="0.5" type="number"/>
        <Param nom="list" valeur="a,b,c" type="array"/>
        <Param nom="flag" valeur="TRUE" type="boolean"/>
        <Param nom="free" valeur="text"/>
      </Config>)"));
    launcher::ProjectConfig config(doc.child("Config"));
    EXPECT_EQ(config.get("fullscreen"), platform::Value(false)) << "a Boolean held: read as one";
    EXPECT_EQ(config.get("firstModuleToLaunch"), platform::Value("REC122_00"));
    // Both "int" and "number" give a numeric value: the text "12" compares equal to 12.0.
    EXPECT_EQ(config.get("count"), platform::Value(12.0));
    EXPECT_EQ(config.get("ratio"), platform::Value(0.5));
    EXPECT_EQ(config.get("list"), platform::Value(platform::List{"a", "b", "c"}));
    EXPECT_EQ(config.get("flag"), platform::Value(false)) << "only the text \"true\"";
    // No type is given and no default is expected under this name, so the text stays text.
    EXPECT_EQ(config.get("free"), platform::Value("text"));
    EXPECT_EQ(config.get("magSom"), platform::Value("")) << "the default stays";

    // A Record brings values that already have their types: 3 comes back as the number 3.
    launcher::ProjectConfig copied(platform::Record{{"magSom", "KIV"}, {"other", 3}});
    EXPECT_EQ(copied.get("magSom"), platform::Value("KIV"));
    EXPECT_EQ(copied.get("other"), platform::Value(3));
    // The default is true, so the false read from the XML above did come from its Param.
    EXPECT_EQ(copied.get("fullscreen"), platform::Value(true));
}

} // namespace
