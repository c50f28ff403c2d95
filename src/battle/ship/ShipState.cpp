/*
 * Keeps the timers and loads that decide what a ship can do at a given moment. Times are held as
 * seconds remaining and run down to 0, so 0 means ready or over. The gun maps are filled by Mount,
 * marked by Lock and then filtered by Locked and Ready, so the guns have to be mounted before they
 * are aimed or asked for. No clock is read here: the caller passes in the seconds that have gone
 * by.
 */
#include "battle/ship/ShipState.h"

#include "battle/weapons/MainGun.h"
#include "config/CfgMgr.h"
#include "engine/core/Log.h"

ShipNodes ShipNodes::FindIn(Node& ship) {
    const auto find = [&](std::string_view name) {
        const Ref<Node> found = ship.FindDeep(name);
        if (!found) {
            throw FormatError(fmt::format("the ship {} has no node {}", ship.Name(), name));
        }
        return found;
    };
    return {find("Bodys"), find("shadow"),  find("ShipTopPoint"), find("CaptainPos"), find("FireFx"),
            find("Flag"),  find("WavePos"), find("HornsPoint"),   find("HornsPoint2")};
}

// Runs down just these three; InvisibleDur, KuangBaoDur and QuietDur are not touched here.
void ShipStatus::Tick(float seconds) {
    CountDown(InvincibleDur, seconds);
    CountDown(BeSealDur, seconds);
    CountDown(BeBlessingDur, seconds);
}

// Each gun starts loaded and unlocked. Lock, Locked and Ready look their guns up by index and rely
// on the entries made here.
void MainBattery::Mount(std::vector<Ref<MainGun>> guns) {
    MainGuns = std::move(guns);
    for (const Ref<MainGun>& gun : MainGuns) {
        CurMainCDs[gun->Idx] = 0;
        CurMainGunLocks[gun->Idx] = false;
    }
}

void MainBattery::Lock(const Ref<Node>& target) {
    for (const Ref<MainGun>& gun : MainGuns) {
        CurMainGunLocks.at(gun->Idx) = gun->LockTarget(target);
    }
}

std::vector<Ref<MainGun>> MainBattery::Locked() const {
    std::vector<Ref<MainGun>> guns = MainGuns;
    std::erase_if(guns, [this](const Ref<MainGun>& gun) { return !CurMainGunLocks.at(gun->Idx); });
    return guns;
}

std::vector<Ref<MainGun>> MainBattery::Ready() const {
    // Locked returns a copy, so the filtering leaves MainGuns whole and in order.
    std::vector<Ref<MainGun>> guns = Locked();
    std::erase_if(guns, [this](const Ref<MainGun>& gun) { return CurMainCDs.at(gun->Idx) > 0; });
    return guns;
}

void MainBattery::SetReloads(float seconds) {
    for (auto& [index, reload] : CurMainCDs) {
        reload = std::max(0.0f, seconds);
    }
}

void MainBattery::CutReloads(float seconds) {
    for (auto& [index, reload] : CurMainCDs) {
        CountDown(reload, seconds);
    }
}

int TorpedoTubes::LoadedBatch() const {
    // The exact comparison with 0 works because CountDown stops at exactly 0. Reloads of 3, 0 and
    // 0 give batch 1.
    const auto loaded = std::ranges::find(CurTorpedoCDs, 0.0f);
    return loaded != CurTorpedoCDs.end() ? static_cast<int>(loaded - CurTorpedoCDs.begin()) : -1;
}

void TorpedoTubes::CutReload(int batch, float seconds) {
    if (batch >= 0 && batch < std::ssize(CurTorpedoCDs)) {
        CountDown(CurTorpedoCDs[batch], seconds);
    } else {
        Log::Warning("the ship has no torpedo batch {}", batch);
    }
}

void TorpedoTubes::CutReloads(float seconds) {
    for (float& reload : CurTorpedoCDs) {
        CountDown(reload, seconds);
    }
}

// The id is not reserved: until the caller enters the torpedo in TorpedoBullets, the next call
// returns the same one. With 0 and 1 under way and a start at 0, it gives 2. After the largest int
// it goes on from 0.
int TorpedoTubes::TakeId() {
    while (TorpedoBullets.contains(TorpedoIdBegin)) {
        TorpedoIdBegin = TorpedoIdBegin < std::numeric_limits<int>::max() ? TorpedoIdBegin + 1 : 0;
    }
    return TorpedoIdBegin;
}

void DashState::SetHornsNum(int count) {
    hornsNum = std::max(0, count);
    if (hornsNum == 0) {
        SpeedUpRemainingTime = 0;
    }
}

void ItemEffects::Pick(int id) {
    const auto row = CfgMgr::GetRecordById<Config::battle_item>(id);
    if (!row) {
        Log::Warning("there is no battle item {}", id);
        return;
    }
    // A repeated pick-up lengthens the effect at the strength of the first.
    Effect& effect = effects.try_emplace(id, Effect{0, static_cast<float>(row->param())}).first->second;
    // With 4 seconds left and a row of 10, the effect now has 14. A spent entry stays in the map
    // at 0 and so gets just the row's duration.
    effect.ItemCd += static_cast<float>(row->dur());
}

float ItemEffects::Remaining(int id) const {
    const auto found = effects.find(id);
    return found != effects.end() ? found->second.ItemCd : 0;
}

float ItemEffects::Strength(int id) const {
    // Time left implies an entry, so the lookup finds one.
    return Remaining(id) > 0 ? effects.at(id).ItemParam : 0;
}

void ItemEffects::Tick(float seconds) {
    for (auto& [id, effect] : effects) {
        CountDown(effect.ItemCd, seconds);
    }
}
