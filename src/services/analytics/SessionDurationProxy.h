#pragma once

#include "frame/persistence/StorageFileProxy.h"

namespace moonvale {

struct SessionDurationProxyVO {
    /// Played in the current session up to the last loss of focus.
    std::int64_t _sessionDurationTicks = 0;
    std::int64_t _focusLossTicks = 0;

    TimeSpan sessionDurationTime() const { return TimeSpan(_sessionDurationTicks); }
    DateTime focusLossTimeUTC() const { return DateTime(_focusLossTicks, DateTimeKind::Utc); }
};
BOOST_DESCRIBE_STRUCT(SessionDurationProxyVO, (), (_sessionDurationTicks, _focusLossTicks))

/// Measures play sessions across focus changes and restarts. A session is announced when the player comes back after
/// more than five minutes away.
class SessionDurationProxy final : public StorageFileProxy<SessionDurationProxyVO> {
public:
    static constexpr std::string_view Name = "SessionDurationProxy";
    static constexpr std::string_view SessionDurationDataPath = "sedu";
    static constexpr std::string_view LogsChannel = "Session duration";
    static constexpr TimeSpan MaxSessionPauseDuration = TimeSpan::FromMinutes(5);

    explicit SessionDurationProxy(Facade& facade) : StorageFileProxy(facade, Name) { LoadOrCreate(); }

    /// Needs the server time. Later calls do nothing.
    void Initialize();
    /// Ignored before `Initialize`.
    void SetFocus(bool active);

private:
    std::filesystem::path GetFilePath() const override { return GetPath(SessionDurationDataPath); }
    void OnFocusGained(DateTime now);
    std::string DescribeFailure(const std::exception& failure) const;

    std::optional<DateTime> sessionStart_;
    bool isFocused_ = false;
};
inline constexpr Accessor<SessionDurationProxy> GetSessionDurationProxy;

}  // namespace moonvale
