#include "app/StorageProblem.h"

#include "frame/common/StringExtensions.h"
#include "frame/hub/CurrentGameStateProxy.h"
#include "frame/hub/RoutineRunnerMediator.h"
#include "frame/windows/CommonCanvasMediator.h"
#include "frame/windows/ViewManagerMediator.h"
#include "frame/windows/WindowStack.h"
#include "frame/windows/messages/CommonMessagePanel.h"
#include "frame/windows/messages/CustomMessageWindow.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/LocalizationProxy.h"
#include "lobby/localization/LocalizedComponents.h"
#include "platform/async/FrameLoop.h"
#include "platform/device/Device.h"
#include "platform/packages/Resources.h"
#include "platform/scene/Scene.h"

namespace moonvale {
namespace {

/// Marks that read left to right keep a path's leading slash in its place within a right-to-left sentence.
std::string Message(std::string_view key, const std::filesystem::path& folder, const Facade& facade) {
    const std::string leftToRight = "\u200E";
    return ReplaceAll(ToLocalized(key, facade), "{0}", leftToRight + folder.string() + leftToRight);
}

}  // namespace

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
    LoadAndRegisterWindowIfNotPresent<CustomMessageWindowMediator>(facade)->ShowMessage(
        Message("#storage_unwritable", folder, facade), ToLocalized("#storage_close", facade),
        [](bool) { Scene::Quit(); }, false, false);
}

Task<> WarnThatProgressIsNotKept(std::filesystem::path folder) {
    Facade& facade = Facade::GetInstance();
    // Once the lobby or the first chapter stands, so that nothing of start-up covers it.
    co_await WaitUntil([&facade] {
        const auto game = GetCurrentGameStateProxy.IfRegistered(facade);
        return game && (game->state() == GameState::Lobby || game->state() == GameState::Chapter);
    });
    // The chapter sets out its screen in the frames after that.
    co_await DelayRealtime(1);
    // Whatever the chapter or the lobby loaded, the words come from the shipped copy.
    GetLocalizationProxy(facade)->InitAndGetLocalizedStringFromResource("#storage_not_kept");
    LoadAndRegisterWindowIfNotPresent<CommonMessagePanelMediator>(facade)->SetMessage(
        Message("#storage_not_kept", folder, facade), true, true, {}, true);
}

}  // namespace moonvale
