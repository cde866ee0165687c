/*
 * Defines the store identifiers of one app and the list that collects them. Each constant is
 * composed by id from the shared prefix, a language and an ending; zirvelk() copies them into a
 * list, which CorvaneEmailSubHelper::productCode searches to choose the product code.
 */
#include "supportlib/utils/urllib/ProjectsAppIDs.h"

#include "supportlib/utils/urllib/UrlSettings.h"

namespace supportlib {

namespace {
// id("fr", "light") gives "fr.verbel.recit001fr.light": the language follows "recit001" without a
// dot. The first operand is made a std::string because two plain C strings cannot be joined with
// +.
std::string id(const char* lang, const char* ending) {
    return std::string(UrlSettings::APP_ID_PREFIX) + ".recit001" + lang + "." + ending;
}
} // namespace

// These are built at program start, not at compile time, so initialisers in other source files
// must not count on them being ready.
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_FR_LIGHT = id("fr", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_FR_COMPLETE = id("fr", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_EN_LIGHT = id("en", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_EN_COMPLETE = id("en", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_DE_LIGHT = id("de", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_DE_COMPLETE = id("de", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_ES_LIGHT = id("es", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_IOS_ES_COMPLETE = id("es", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_FR_LIGHT = id("fr", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_FR_COMPLETE = id("fr", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_EN_LIGHT = id("en", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_EN_COMPLETE = id("en", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_DE_LIGHT = id("de", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_DE_COMPLETE = id("de", "complete");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_ES_LIGHT = id("es", "light");
const std::string ProjectsAppIDs::VERBEL_RECIT_001_ZIRVELK_AND_ES_COMPLETE = id("es", "complete");

const std::vector<std::string>& ProjectsAppIDs::zirvelk() {
    // The list is filled once, on the first call, with copies of the constants; that call must
    // come after they are initialised. It has 16 entries but 8 distinct values, which does no harm
    // to a membership search. A new constant must be added here too, or its identifier gets the
    // default product code.
    static const std::vector<std::string> ids{
        VERBEL_RECIT_001_ZIRVELK_IOS_FR_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_IOS_FR_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_IOS_EN_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_IOS_EN_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_IOS_DE_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_IOS_DE_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_IOS_ES_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_IOS_ES_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_AND_FR_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_AND_FR_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_AND_EN_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_AND_EN_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_AND_DE_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_AND_DE_COMPLETE,
        VERBEL_RECIT_001_ZIRVELK_AND_ES_LIGHT,
        VERBEL_RECIT_001_ZIRVELK_AND_ES_COMPLETE};
    return ids;
}

} // namespace supportlib
