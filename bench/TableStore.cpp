/*
 * Times one cold load of all config tables, then lookups by key in a loaded one, each beside a
 * plainer equivalent. The load has to be measured first, before anything else asks CfgMgr for a
 * table.
 */
#include "bench/harness/Bench.h"
#include "config/CfgMgr.h"
#include "config/TableFile.h"

#include <unordered_map>

namespace {

constexpr int LookupsInBatch = 1000;
// Keys wrap within 1 to 200: index 199 asks for 200, index 200 for 1 again. The table must hold
// each of them, since plainMap.at throws on a missing key.
constexpr int ShipLevels = 200;

template <class Lookup>
double SecondsPerLookup(Lookup lookup) {
    // Batching spreads the cost of the std::function call over 1000 lookups.
    const auto batch = [&] {
        for (int index = 0; index < LookupsInBatch; ++index) {
            Bench::Keep(lookup(index % ShipLevels + 1));
        }
    };
    return Bench::SecondsPer(batch) / LookupsInBatch;
}

void ReadTableFiles() {
    for (const std::string& name : CfgMgr::TableNames()) {
        Bench::Keep(TableFile::ReadBuiltIn(name));
    }
}

} // namespace

int main() {
    // The first load is the one that a player waits for: it also builds the schema's description.
    Bench::Report({.Name = "Decrypt, parse and index all tables",
                   .Value = Bench::SecondsOnce([] { CfgMgr::All(); }),
                   .AtMost = 50e-3,
                   .BaselineName = "reading their files",
                   .Baseline = Bench::SecondsPer(ReadTableFiles)});

    std::unordered_map<int, int> plainMap;
    for (const auto& level : CfgMgr::GetTable<Config::ships_exp>()->records()) {
        plainMap[level.lv()] = level.exp();
    }
    Bench::Report(
        {.Name = "Table lookup by key",
         .Value = SecondsPerLookup([](int level) { return CfgMgr::GetRecordByLv<Config::ships_exp>(level)->exp(); }),
         .AtMost = 50e-9,
         .BaselineName = "a bare hash map",
         .Baseline = SecondsPerLookup([&](int level) { return plainMap.at(level); })});
    return Bench::Result();
}
