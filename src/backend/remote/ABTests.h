#pragma once

#include <typeindex>

#include "backend/remote/PiggyBankConfig.h"
#include "backend/remote/RemoteConfigMediator.h"

namespace moonvale {

/// A new player has been handed a first book that is under test. The body is its full id.
inline constexpr Topic<std::string> FirstBookActivationEvent{"FirstBookActivationEvent"};

/// Turns one remote key into a decision.
class ABTest {
public:
    virtual ~ABTest() = default;

    void Initialize(Facade& facade);

protected:
    virtual void InitializeAbTest() {}
    bool IsOn(const char* key) const { return remoteConfig_->GetBoolFromRemoteConfig(key).value_or(false); }

    Facade* facade_ = nullptr;
    Checked<RemoteConfigMediator> remoteConfig_;
};

/// Base of a test whose value is a JSON object.
template <class T>
class ABTestJson : public ABTest {
public:
    std::optional<T> value() const {
        return remoteConfig_->GetObjectFromRemoteConfig<std::optional<T>>(remoteConfigKey());
    }

protected:
    virtual std::string remoteConfigKey() const = 0;
};

/// Makes each test on first use, and keeps it: `GetABTestsProxy(facade)->Get<TutorialABTest>().IsEnabled()`.
class ABTestsProxy final : public Proxy {
public:
    static constexpr std::string_view Name = "ABTestsProxy";

    explicit ABTestsProxy(Facade& facade) : Proxy(facade, Name) {}

    template <std::derived_from<ABTest> T>
    T& Get() {
        std::unique_ptr<ABTest>& test = tests_[typeid(T)];
        if (!test) {
            auto created = std::make_unique<T>();
            created->Initialize(facade);
            test = std::move(created);
        }
        return static_cast<T&>(*test);
    }

private:
    std::map<std::type_index, std::unique_ptr<ABTest>> tests_;
};

inline constexpr Accessor<ABTestsProxy> GetABTestsProxy;

class TutorialABTest final : public ABTest {
public:
    bool IsEnabled() const { return IsOn(RemoteConfigNames::TutorialEnabled); }
};

class Sale3xABTest final : public ABTest {
public:
    bool IsEnabled() const { return IsOn(RemoteConfigNames::Sale3xEnabled); }
};

/// Keeps the value that it found when it was first asked for.
class InterstitialAbTest final : public ABTest {
public:
    bool IsActive() const { return isActive_; }
    void SendActivationEvent() const;

private:
    void InitializeAbTest() override { isActive_ = IsOn(RemoteConfigNames::InterstitialAds); }

    bool isActive_ = false;
};

/// Keeps the value that it found when it was first asked for.
class PiggyBankAbTest final : public ABTest {
public:
    bool IsActive() const { return paymentGroups_.has_value(); }
    const std::optional<PiggyBankPaymentGroups>& paymentGroups() const { return paymentGroups_; }

private:
    void InitializeAbTest() override;

    std::optional<PiggyBankPaymentGroups> paymentGroups_;
};

struct LobbyBooksOrderVO {
    std::optional<std::vector<std::string>> books;
};
BOOST_DESCRIBE_STRUCT(LobbyBooksOrderVO, (), (books))

class LobbyBooksOrderABTest final : public ABTest {
public:
    /// Full book ids.
    std::optional<std::vector<std::string>> GetBooksOrder() const;
    bool IsEnabled() const { return GetBooksOrder().has_value(); }
};

struct FirstBookConfigEntry {
    std::string language;
    /// A full book id.
    std::string bookId;
    bool isInTest = false;
};
BOOST_DESCRIBE_STRUCT(FirstBookConfigEntry, (), (language, bookId, isInTest))

struct FirstBookConfigVO {
    std::vector<FirstBookConfigEntry> config;
};
BOOST_DESCRIBE_STRUCT(FirstBookConfigVO, (), (config))

class FirstBookABTest final : public ABTest {
public:
    static constexpr const char* DefaultBook = "hs1";

    /// The full id of the book that a new player of the current language starts with.
    std::string GetFirstBook();

private:
    bool activationEventSent_ = false;
};

}  // namespace moonvale
