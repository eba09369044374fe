#include "economy/ManagerTerms.h"

namespace {

class NoManagers : public ManagerTerms {
public:
    float GetModelGroupProfit() const override { return 0.0f; }
    std::optional<ManagerPrice> GetManagerPrice(int) const override { return std::nullopt; }
};

const ManagerTerms& None() {
    static const NoManagers none;
    return none;
}

const ManagerTerms*& InUse() {
    static const ManagerTerms* terms = &None();
    return terms;
}

} // namespace

const ManagerTerms& ManagerTerms::Current() {
    return *InUse();
}

void ManagerTerms::Use(const ManagerTerms* terms) {
    InUse() = terms ? terms : &None();
}
