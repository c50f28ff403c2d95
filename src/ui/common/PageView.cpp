/*
 * Turns the end of a drag, or a rest of `RestSeconds`, into an easing toward one page's place.
 * `SetItemNum` has to come first, since it fetches the scroll view and fills the places that
 * paging reads. `EaseTo` sets the target, and `OnFrame` moves there, then counts the rest with the
 * same timer.
 */
#include "ui/common/PageView.h"

#include "engine/core/Log.h"
#include "engine/core/time/Time.h"
#include "engine/os/Device.h"
#include "engine/scene/Register.h"
#include "engine/ui/controls/ScrollView.h"

REGISTER(PageView);

namespace {

constexpr float RestSeconds = 5;
/// In design widths a second, on a screen of ReferenceDotsPerInch.
constexpr float FlickSpeed = 0.1F;
constexpr float ReferenceDotsPerInch = 326;

} // namespace

void PageView::SetItemNum(int num, float totalWidth) {
    ItemNum = num;
    rect = Get<ScrollView>();
    rect->Momentum = false;
    const float width = rect->WindowSize().x;
    posList = {0};
    // Progress spans the content less one window: a width of 1000, a total of 4000 and four pages
    // give the places 0, 1/3, 2/3 and 1.
    for (int page = 1; page < num - 1; ++page) {
        posList.push_back(SafeDivide(width * static_cast<float>(page), totalWidth - width));
    }
    posList.push_back(1);
}

void PageView::SetPageIndex(int index) {
    // The new index is stored before listeners hear of it, and setting the same page again raises
    // nothing.
    if (std::exchange(currentPageIndex, index) != index) {
        OnPageChanged.Raise(index);
    }
}

void PageView::pageTo(int index) {
    if (index < 0 || index >= ItemNum) {
        Log::Warning("页码不存在");
        return;
    }
    rect->SetProgress({posList.at(index), 0});
    SetPageIndex(index);
}

void PageView::OnFrame() {
    if (ItemNum < 2 || isDrag || (stopMove && !AutoChange)) {
        return;
    }
    startTime += Time::Delta();
    if (!stopMove) {
        // Each step starts from the present progress, not from where the easing began, so the view
        // closes in faster than linearly.
        const float t = startTime * smooting;
        rect->SetProgress({Lerp(rect->Progress().x, targethorizontal, t), 0});
        stopMove = t >= 1;
        startTime = stopMove ? 0 : startTime;
    } else if (startTime >= RestSeconds) {
        // The modulo leads from the last page to the first: of three pages, index 2 gives 3 % 3 =
        // 0.
        EaseTo((currentPageIndex + 1) % ItemNum);
    }
}

void PageView::OnDisable() {
    isDrag = false;
}

void PageView::OnDragBegin(const Pointer&) {
    if (ItemNum >= 2) {
        isDrag = true;
        startDragHorizontal = rect->Progress().x;
    }
}

void PageView::OnDragEnd(const Pointer& pointer) {
    if (ItemNum >= 2) {
        isDrag = false;
        EaseTo(PageAfterDrag(pointer));
    }
}

int PageView::PageAfterDrag(const Pointer& pointer) const {
    // A negative speed, a drag to the left, asks for the next page. At 652 dots per inch the
    // second factor is 0.5, so a flick there needs twice the design widths a second.
    const float speed = SafeDivide(pointer.Delta.x, Time::Delta()) / Rect::DesignSize.x *
                        SafeDivide(ReferenceDotsPerInch, Device::DotsPerInch());
    if (speed < -FlickSpeed && currentPageIndex < ItemNum - 1) {
        return currentPageIndex + 1;
    }
    if (speed > FlickSpeed && currentPageIndex > 0) {
        return currentPageIndex - 1;
    }
    const float now = rect->Progress().x;
    // A drag from 0.3 to 0.4 with a sensitivity of 0.5 aims at 0.45, whose nearest place among 0,
    // 1/3, 2/3 and 1 is 1/3.
    const float aim = Clamp01(now + (now - startDragHorizontal) * sensitivity);
    const auto nearest = std::ranges::min_element(posList, {}, [aim](float place) { return std::abs(place - aim); });
    return static_cast<int>(nearest - posList.begin());
}

void PageView::EaseTo(int index) {
    SetPageIndex(index);
    targethorizontal = posList.at(index);
    startTime = 0;
    stopMove = false;
}
