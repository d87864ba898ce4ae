/*
 * Turns the bank's numbers into the bar, its checkpoint markers and the line with the days left.
 */
#include "shop/piggybank/PiggyBankParts.h"

#include <fmt/format.h>

#include "frame/common/Tolva.h"
#include "lobby/localization/LocalizationExtensions.h"
#include "lobby/localization/RTLTextExtension.h"

namespace moonvale {

void PromoCustomProgressBar::SetData(int current, const PiggyBankConfigVO& config) const {
    // Share of the whole bar, so 150 of 600 gives 0.25. The lower bound of 1 avoids a division by
    // zero when the config is empty.
    const auto shareOf = [&](int diamonds) {
        return std::clamp(static_cast<float>(diamonds) / static_cast<float>(std::max(config.totalSize, 1)), 0.0F, 1.0F);
    };
    value_.SetText(fmt::format("{0}/{1}", current, config.totalSize));
    fill_.SetValue(shareOf(current));
    // The text and the fill are already set here, so with too few markers only the markers stay as
    // they were.
    if (checkpoints_.size() < config.checkpoints.size())
        return Tolva::LogError("[PromoCustomProgressBar] Missing checkpoint prefabs");
    for (size_t index = 0; index < checkpoints_.size(); ++index) {
        // Markers beyond the configured checkpoints are hidden, so one layout serves banks with
        // fewer of them.
        checkpoints_[index].SetActive(index < config.checkpoints.size());
        if (index < config.checkpoints.size())
            checkpoints_[index].Set("share", shareOf(config.checkpoints[index]));
    }
}

void PiggyBankProgressWindow::ShowProgress(const PiggyBankProxy& bank) const {
    progressBar_.SetData(bank.GetCollectedDiamondsCount(), bank.config());
}

void PiggyBankProgressWindow::SetDaysLeft(int days) const {
    SetText(timerText_, fmt::format("{0} {1}", ToLocalized("#piggybank_days_left", Facade::GetInstance()), days));
}

}  // namespace moonvale
