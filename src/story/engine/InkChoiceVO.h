#pragma once

#include <string>

namespace moonvale {

/// One choice on offer.
struct InkChoiceVO {
    std::string answer;
    /// In diamonds; 0 for a free choice.
    int cost = 0;
    int priceTier = 0;
    /// What a bought choice is remembered by.
    std::string id;
    bool alreadyBought = false;
    /// Its position among the story's current choices, from 0.
    int choiceIndex = 0;

    bool isPremium() const { return !id.empty() && priceTier > 0; }
    bool isForSale() const { return cost > 0 && !alreadyBought; }
    bool operator==(const InkChoiceVO&) const = default;

    std::string ToString() const {
        return answer + " : " + std::to_string(cost) + " ID: " + id + " AB: " + (alreadyBought ? "True" : "False");
    }
};

}  // namespace moonvale
