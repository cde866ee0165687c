#pragma once
#include <string>
#include <vector>

namespace supportlib {

// The store identifiers of the group's apps, one constant per app, operating
// system and language. An iOS constant and the Android one of the same
// language and ending hold the same identifier.
struct ProjectsAppIDs {
    ProjectsAppIDs() = delete;

    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_FR_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_FR_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_EN_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_EN_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_DE_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_DE_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_ES_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_IOS_ES_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_FR_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_FR_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_EN_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_EN_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_DE_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_DE_COMPLETE;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_ES_LIGHT;
    static const std::string VERBEL_RECIT_001_ZIRVELK_AND_ES_COMPLETE;

    // This app's 16 constants.
    static const std::vector<std::string>& zirvelk();
};

} // namespace supportlib
