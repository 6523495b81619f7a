/*
 * Turns the numbered columns of an omen row into indexed access. Up, Value and Method each ask At
 * for the member pointers of change n, then apply them to their own row.
 */
#include "game/data/EnemyUpgradeData.h"

namespace tarnwick {

namespace {

struct Change {
    std::string EnemyUpgradeDataRow::*up;
    int EnemyUpgradeDataRow::*value;
    int EnemyUpgradeDataRow::*method;
};

using R = EnemyUpgradeDataRow;
// Position decides the number: entry i must name the columns ending in i + 1.
constexpr Change kChanges[R::MaxChanges] = {
    {&R::Up_1, &R::value_1, &R::method_1}, {&R::Up_2, &R::value_2, &R::method_2},
    {&R::Up_3, &R::value_3, &R::method_3}, {&R::Up_4, &R::value_4, &R::method_4},
    {&R::Up_5, &R::value_5, &R::method_5}, {&R::Up_6, &R::value_6, &R::method_6},
    {&R::Up_7, &R::value_7, &R::method_7}, {&R::Up_8, &R::value_8, &R::method_8},
    {&R::Up_9, &R::value_9, &R::method_9}, {&R::Up_10, &R::value_10, &R::method_10},
};

const Change* At(int n) {
    // So 1 gives kChanges[0] and 10 gives kChanges[9], while 0 and 11 give null.
    return n >= 1 && n <= R::MaxChanges ? &kChanges[n - 1] : nullptr;
}

// Up returns a reference, so its fallback needs storage that outlives the call.
const std::string kNoText;

}  // namespace

const std::string& EnemyUpgradeDataRow::Up(int n) const {
    const Change* c = At(n);
    return c ? this->*(c->up) : kNoText;
}

int EnemyUpgradeDataRow::Value(int n) const {
    const Change* c = At(n);
    return c ? this->*(c->value) : 0;
}

int EnemyUpgradeDataRow::Method(int n) const {
    const Change* c = At(n);
    return c ? this->*(c->method) : 0;
}

}  // namespace tarnwick
