#pragma once

#include "wizard/state/VelkTrialCreateManager.h"

namespace velk {

enum class Offer { None, Standard, Custom, Creation };

struct Basket {
    Offer offer = Offer::None;
    bool serenity = false;
    bool engraving = false;
    int participants = 1;
};

struct PriceList {
    ItemPrice standard;
    ItemPrice custom;
    ItemPrice creation;
    ItemPrice serenity;
    ItemPrice engraving;
    ItemPrice extraMedal;
};

/// What a basket costs before tax, and the order lines that these very amounts come from.
struct Quote {
    /// Made again in the language in force.
    std::function<QString()> labelMedal;
    std::function<QString()> labelMedalSuppl;
    double medals = 0;
    double extraMedals = 0;
    double engraving = 0;
    double serenity = 0;
    double discount = 0;
    double Total = 0;
    QList<ItemWithCount> items;
};

Quote quoteFor(const Basket& basket, const PriceList& prices);

} // namespace velk
