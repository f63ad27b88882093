/*
 * Passes the types of the service folders to the registry it is given, one `Add` call for each
 * folder. The types are template arguments, so a type needs its header included above before it
 * can be named here. The function keeps no state of its own.
 */
#include "app/GameTypes.h"
#include "engine/content/TypeRegistry.h"
#include "services/achievements/AchievementDef.h"
#include "services/achievements/AchievementManager.h"
#include "services/achievements/AchievementVariable.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsPage.h"
#include "services/ads/AdsPageController.h"
#include "services/clients/GameClientInitializer.h"
#include "services/email/EmailPages.h"
#include "services/email/EmailPopupController.h"
#include "services/store/Products.h"
#include "services/store/PurchaseManager.h"

namespace Brindlecove {

void RegisterServiceTypes(Engine::TypeRegistry& types) {
    // In the order of the folders.
    types.Add<Achievements::AchievementDef, Achievements::AchievementManager, Achievements::AchievementVariable>();
    // Within a call the types stand in alphabetical order, whatever their role, so a controller
    // can come between two pages.
    types.Add<AdsManager, UI::Menus::AdsPage, UI::Menus::AdsPageController>();
    types.Add<GameClients::GameClientInitializer>();
    types.Add<UI::Menus::EmailErrorPage, UI::Menus::EmailFormPage, UI::Menus::EmailPopupController,
              UI::Menus::EmailPopupPage>();
    types.Add<CollectionProduct, ItemPackProduct, PurchaseManager, RemoveAdsProduct>();
}

}
