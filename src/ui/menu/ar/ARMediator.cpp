/*
 * Runs the AR scene from loading to leaving. OnLoadScene leaves the ids in statics, OnCreate
 * builds the ship out of sight, and OnStart begins the search for a floor. While nothing is
 * placed, OnFrame tests the screen's centre and moves the markers, and ISearch watches the
 * resulting IsPlaneOk before it shows the button. The first Show puts placeObject at AnchorPt and
 * sets IsCreatOK, which stops the hit tests and lets the guns and captain be heard; later presses
 * share. The firing and captain tasks keep their own timers from creation.
 */
#include "ui/menu/ar/ARMediator.h"

#include "assets/Resources.h"
#include "assets/SoundMgr.h"
#include "battle/assets/ShipResources.h"
#include "battle/weapons/MainGun.h"
#include "config/CfgMgr.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/maths/Random.h"
#include "engine/core/time/Time.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/scene/Register.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/ClipPlayer.h"
#include "engine/tween/Tween.h"
#include "platform/device/ShareMediator.h"
#include "platform/local/LocalArSession.h"
#include "ui/common/language/LanguageLabel.h"
#include "ui/menu/showroom/ShipIdleAnimation.h"

REGISTER(ARMediator);

namespace {
constexpr float ModelScale = 0.013f;
constexpr Vec3 OutOfSight{0, 1000, 0};
// Seconds before the finding marker may appear; a plane hit shows the found marker even earlier.
constexpr float TrackingDelay = 2;
constexpr float LongestSearch = 12;
constexpr float FirstSalvoDelay = 8;
constexpr float SalvoInterval = 12;
// Seconds between two guns of one salvo, neither an angle nor a tone.
constexpr float GunPitch = 0.1f;
constexpr float FirstCaptainDelay = 7.5f;
constexpr float CaptainInterval = 12;
constexpr int ShareKind = 3;
} // namespace

// The statics carry the ids across the scene change, because the component that reads them in
// OnCreate is made with the new scene. They must be set before the load.
void ARMediator::OnLoadScene(int shipId, int captainId) {
    CurShipId = shipId;
    CurCaptainId = captainId;
    Scenes::Load("ShipARScene");
}

void ARMediator::OnCreate() {
    if (const auto share = ShareMediator::Instance()) {
        share->OnShareBegin.Join(this, &ARMediator::ShareBegin);
        share->OnShareEnd.Join(this, &ARMediator::ShareEnd);
    }
    LocalArSession::AnchorAdded.Join(this, &ARMediator::ExampleAddAnchor);
    LocalArSession::AnchorRemoved.Join(this, &ARMediator::AnchorRemoved);
    InitShipById(CurShipId, CurCaptainId);
}

// Without a ship it stops early: GunList stays empty, ship_size stays 0 and no captain is made.
void ARMediator::InitShipById(int shipId, int captainId) {
    const Ref<Node> ship = ShipResources::ShipIns(shipId, ShipPosObj);
    if (!ship) {
        return;
    }
    if (const auto row = CfgMgr::GetRecordById<Config::ships>(shipId)) {
        ship_size = row->ship_size();
    }
    ship->SetLocalScale(ModelScale);
    ship->SetLocalPosition({0, 0, 0});
    if (const auto idle = ship->GetBelow<ShipIdleAnimation1>()) {
        idle->SetAnimationScale(ModelScale);
    }
    // Parked 1000 units up until Show moves it to AnchorPt.
    placeObject->SetLocalPosition(OutOfSight);
    GunList = ship->GetAllBelow<MainGun>();
    for (const Ref<MainGun>& gun : GunList) {
        if (!gun->FireFx) {
            continue;
        }
        gun->FireFx->SetActive(false);
        // The sparks take over the old effect's parent and rotation, so both must be read before
        // FireFx is pointed at the sparks.
        const Ref<Node> sparks = Resources::Load("Ships/AR_Sparks")->Instantiate(gun->FireFx->Parent());
        sparks->SetLocalPosition({0, 0, 0});
        sparks->SetLocalScale(1);
        sparks->SetLocalRotation(gun->FireFx->LocalRotation());
        sparks->SetActive(false);
        gun->FireFx = sparks;
    }
    PlayARFire();
    if (const Ref<Node> captain = ShipResources::CaptainIns(captainId, ship->FindDeep("CaptainPos"))) {
        CaptainAnim = captain->GetBelow<ClipPlayer>();
        RandomPlayCaptainAnim();
    }
}

void ARMediator::OnStart() {
    SetSquareState(FocusState::Initializing);
    IsCreatOK = false;
    trackingInitialized = false;
    // Hidden until ISearch ends, so that a press finds AnchorPt already set.
    CreateBtn->SetActive(false);
    Tween::Sequence(this).Wait(TrackingDelay).Call(this, &ARMediator::BeginTranking);
    Start(ISearch());
}

void ARMediator::BeginTranking() {
    trackingInitialized = true;
}

// Ends early once OnFrame reports a plane, or when the summed frame times reach 12 seconds: at
// 0.02 seconds a frame, after about 600 frames.
Task<> ARMediator::ISearch() {
    float waited = 0;
    while (waited < LongestSearch && !IsPlaneOk && !IsCreatOK) {
        co_await NextFrame();
        waited += Time::Delta();
    }
    // Without a floor in that time, the marker's last place serves.
    AnchorPt = findingSquare->Position();
    foundSquare->SetPosition(AnchorPt);
    IsPlaneOk = true;
    SetSquareState(FocusState::Found);
    CreateBtn->SetActive(true);
}

// At most one marker is active; Initializing hides both.
void ARMediator::SetSquareState(FocusState state) {
    squareState = state;
    foundSquare->SetActive(state == FocusState::Found);
    findingSquare->SetActive(state == FocusState::Finding);
}

void ARMediator::OnFrame() {
    if (IsCreatOK) {
        foundSquare->SetActive(false);
        findingSquare->SetActive(false);
        return;
    }
    const Vec2 centre{static_cast<float>(Window::Size().x / 2), static_cast<float>(Window::Size().y / 2)};
    if (HitTestWithResultType(centre, LocalArSession::ExistingPlaneUsingExtent)) {
        SetSquareState(FocusState::Found);
        return;
    }
    // Until tracking has had its delay, a miss leaves the markers as they are.
    if (trackingInitialized) {
        SetSquareState(FocusState::Finding);
        FollowSight();
    }
}

void ARMediator::FollowSight() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vec3 forward = camera->GetNode()->Forward();
    // The product is 0 or less when the camera looks level or upward, where no floor lies ahead. A
    // sight 30 degrees below level gives 0.5 and passes.
    if (glm::dot(forward, -Axis::Up) <= 0) {
        findingSquare->SetActive(false);
        return;
    }
    const Vec3 point = camera->GetNode()->Position() + forward * findingSquareDist;
    findingSquare->SetPosition(point);
    // The double cross is the sight's level part reversed: the marker's face turns back to the camera.
    const Vec3 towardCamera = glm::cross(glm::cross(point - camera->GetNode()->Position(), Axis::Up), Axis::Up);
    // Looking straight down, the sight has no level part, so the vector is zero and gives no
    // direction to face; the marker then keeps its last rotation.
    if (glm::length(towardCamera) > 0) {
        findingSquare->LookAt(point + towardCamera, Axis::Up);
    }
}

// IsPlaneOk is cleared first, so it tells only of the latest test, while AnchorPt keeps the last
// hit when this one misses.
bool ARMediator::HitTestWithResultType(Vec2 point, int resultTypes) {
    IsPlaneOk = false;
    const auto hits = LocalArSession::HitTest(point, resultTypes);
    if (hits.empty()) {
        return false;
    }
    AnchorPt = hits.front().Position;
    foundSquare->SetPosition(AnchorPt);
    foundSquare->SetRotation(hits.front().Rotation);
    IsPlaneOk = true;
    return true;
}

void ARMediator::Show() {
    Audio::Play(SoundMgr::ButtonOn);
    // Either sign of an earlier placement turns the press into a share, so the ship is placed only
    // once per scene, even if its anchor is removed later.
    if (IsCreatOK || !m_Clones.empty()) {
        if (const auto share = ShareMediator::Instance()) {
            share->ShareWithNative("", ShareText->Parent(), ShareKind);
        }
        return;
    }
    IsCreatOK = true;
    placeObject->SetPosition(AnchorPt);
    // The id is kept so that the anchor signals can be matched to this scene's own anchor and
    // OnDestroy can remove it.
    m_Clones.insert(LocalArSession::AddAnchor(AnchorPt));
    foundSquare->SetActive(false);
    findingSquare->SetActive(false);
    CreateBtn->Find<LanguageLabel>("Text")->UpdateValue("[[share]]");
}

void ARMediator::Back() {
    Audio::Play(SoundMgr::ButtonOff);
    Scenes::Load("menu1");
}

void ARMediator::ShareBegin() {
    CreateBtn->SetActive(false);
    BackBtn->SetActive(false);
    ShareText->SetActive(true);
}

void ARMediator::ShareEnd() {
    CreateBtn->SetActive(true);
    BackBtn->SetActive(true);
    ShareText->SetActive(false);
}

void ARMediator::PlayARFire() {
    Start(IFire(), "IFire");
}

Task<> ARMediator::IFire() {
    co_await Seconds(FirstSalvoDelay);
    while (true) {
        for (const Ref<MainGun>& gun : GunList) {
            if (!gun) {
                continue;
            }
            gun->Fire();
            // Before the ship is placed the guns fire silently; a ship_size of 0 also keeps them
            // silent.
            if (ship_size > 0 && IsCreatOK) {
                Audio::Play(SoundMgr::ShipFire(ship_size), GetNode()->Position());
            }
            co_await Seconds(GunPitch);
        }
        ++salvos;
        // This wait also runs when GunList is empty, so the endless loop still gives way to other
        // work.
        co_await Seconds(SalvoInterval);
    }
}

// The earlier task is stopped first, so a repeated call never leaves two loops triggering the same
// captain.
void ARMediator::RandomPlayCaptainAnim() {
    CaptainTask.Stop();
    CaptainTask = Start(ICaptain());
}

Task<> ARMediator::ICaptain() {
    co_await Seconds(FirstCaptainDelay);
    // Checked again after each wait, so the task ends by itself once CaptainAnim is empty.
    while (CaptainAnim) {
        if (IsCreatOK) {
            Audio::Play(SoundMgr::CaptainSound(CurCaptainId));
        }
        CaptainAnim->SetEnabled(true);
        CaptainAnim->Trigger(Random::Range(0, 2) == 0 ? "Skill" : "Action");
        co_await Seconds(CaptainInterval);
    }
}

void ARMediator::ExampleAddAnchor(const std::string& anchor) {
    if (m_Clones.contains(anchor)) {
        Log::Info("Our anchor was added!");
    }
}

void ARMediator::AnchorRemoved(const std::string& anchor) {
    // Erasing an id that is not in the set gives 0, so other anchors pass without a log line.
    if (m_Clones.erase(anchor) > 0) {
        Log::Info("AnchorRemovedExample: {}", anchor);
    }
}

void ARMediator::OnDestroy() {
    // Each removal is told back, and takes its id out of the set.
    for (const std::string& anchor : std::set(m_Clones)) {
        LocalArSession::RemoveAnchor(anchor);
    }
}
