#pragma once

#include "engine/scene/Node.h"

#include <set>

class ClipPlayer;
class MainGun;

/// The AR ship viewer: it looks for a floor, puts the player's ship with its captain on it at model size, lets its
/// guns fire in salvos and its captain act now and then, and shares a picture of it.
class ARMediator : public Component {
public:
    enum class FocusState { Initializing, Finding, Found };

    static inline int CurShipId = 0;
    static inline int CurCaptainId = 0;

    static void OnLoadScene(int shipId, int captainId);

    void InitShipById(int shipId, int captainId);
    bool HitTestWithResultType(Vec2 point, int resultTypes);
    void Show();
    void Back();
    void ShareBegin();
    void ShareEnd();
    void BeginTranking();
    void PlayARFire();
    void RandomPlayCaptainAnim();
    void ExampleAddAnchor(const std::string& anchor);
    void AnchorRemoved(const std::string& anchor);

    bool IsPlaced() const { return IsCreatOK; }
    FocusState SquareState() const { return squareState; }
    int Salvos() const { return salvos; }

private:
    REFLECT(ARMediator, Component,
            Fields(ShipPosObj, findingSquare, foundSquare, placeObject, CreateBtn, ShareText, BackBtn,
                   findingSquareDist),
            Actions(Show, Back));

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SetSquareState(FocusState state);
    void FollowSight();
    Task<> ISearch();
    Task<> IFire();
    Task<> ICaptain();

    Ref<Node> ShipPosObj;
    Ref<Node> findingSquare;
    Ref<Node> foundSquare;
    Ref<Node> placeObject;
    Ref<Node> CreateBtn;
    Ref<Node> ShareText;
    Ref<Node> BackBtn;
    float findingSquareDist = 0.5f;

    bool IsPlaneOk = false;
    bool IsCreatOK = false;
    bool trackingInitialized = false;
    Vec3 AnchorPt{0};
    FocusState squareState = FocusState::Initializing;
    std::set<std::string> m_Clones;
    TaskHandle CaptainTask;
    Ref<ClipPlayer> CaptainAnim;
    std::vector<Ref<MainGun>> GunList;
    int ship_size = 0;
    int salvos = 0;
};
