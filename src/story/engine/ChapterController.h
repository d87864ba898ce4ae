#pragma once

#include "frame/hub/Holders.h"

namespace moonvale {

/// Registers the state proxies and the commands that exist only while a chapter is loaded.
class ChapterController {
public:
    explicit ChapterController(Facade& facade) : facade_(facade), commands_(facade) {}

    void Initialize();
    void Teardown() { commands_.UnregisterAllAndClear(); }

private:
    Facade& facade_;
    Commands commands_;
};

/// Holds the running chapter's controller, and knows whether the chapter has been restored yet.
class ChapterControllerMediator final : public Mediator {
public:
    static constexpr std::string_view Name = "ChapterControllerMediator";

    ChapterControllerMediator(Facade& facade, ChapterController controller);

    bool IsChapterInitialized() const { return isChapterInitialized_; }
    void Teardown() { controller_.Teardown(); }
    void OnRemove() override { Teardown(); }

private:
    ChapterController controller_;
    bool isChapterInitialized_ = false;
};
inline constexpr Accessor<ChapterControllerMediator> GetChapterControllerMediator;

}  // namespace moonvale
