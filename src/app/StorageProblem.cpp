#include "app/StorageProblem.h"

#include "frame/common/StringExtensions.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/LocalizedComponents.h"
#include "platform/device/Device.h"
#include "platform/packages/Resources.h"
#include "platform/scene/Scene.h"

namespace moonvale {

void ShowStorageProblem(const std::filesystem::path& library, const std::filesystem::path& folder) {
    Facade& facade = Facade::GetInstance();
    // The shipped texts are all there is: nothing may be downloaded to a folder that cannot be written.
    Resources::SetLibraryPath(library);
    const auto localization = facade.Register<LocalizationProxy>(Device::systemLanguageName());
    localization->InitAndGetLocalizedStringFromResource("#storage_unwritable");
    LocalizedTextKey::Install(facade);
    LocalizedTextComponent::RefreshForLanguage(localization->GetCurrentLanguageCodeFromResources());

    facade.Register<CommonCanvasMediator>();
    facade.Register<RoutineRunnerMediator>();
    facade.Register<ViewManagerMediator>();
    facade.Register<WindowSynchronizerMediator>();
    facade.Register<CurrentClosableWindowStackProxy>();
    facade.Register<OverdrawReductionProxy>();
    // Marks that read left to right keep a path's leading slash in its place within a right-to-left sentence.
    const std::string leftToRight = "\u200E";
    LoadAndRegisterWindowIfNotPresent<CustomMessageWindowMediator>(facade)->ShowMessage(
        ReplaceAll(ToLocalized("#storage_unwritable", facade), "{0}", leftToRight + folder.string() + leftToRight),
        ToLocalized("#storage_close", facade), [](bool) { Scene::Quit(); }, false, false);
}

}  // namespace moonvale
