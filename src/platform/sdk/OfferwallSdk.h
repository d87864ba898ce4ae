#pragma once

#include <string>

#include "platform/Signal.h"

namespace moonvale {

/// A wall of tasks that earn a currency, which the service holds until the game spends it. Its events arrive on the
/// main thread.
class OfferwallSdk {
public:
    virtual ~OfferwallSdk() = default;

    virtual void SetUserConsent(bool hasConsented) = 0;
    virtual void Connect(const std::string& sdkKey) = 0;
    /// Tries again with the key it has.
    virtual void Connect() = 0;
    virtual bool isConnected() const = 0;

    virtual void GetCurrencyBalance() = 0;
    /// More than the balance is refused without a response.
    virtual void SpendCurrency(int amount) = 0;

    virtual void RequestContent(std::string_view placement) = 0;
    virtual bool IsContentReady(std::string_view placement) const = 0;
    virtual void ShowContent(std::string_view placement) = 0;

    Signal<> connectSuccess;
    Signal<> connectFailure;
    Signal<> contentReady;
    Signal<> contentDismissed;
    /// Both with the balance that the service now holds.
    Signal<int> currencyBalanceResponse;
    Signal<int> spendCurrencyResponse;
};

}  // namespace moonvale
