/*
 * Clamps the grade to the stars bound, then sets each star's sprite and visibility: a grade of 7
 * on five stars lights all five.
 */
#include "ui/widgets/GradeStars.h"

#include "engine/scene/Register.h"
#include "engine/ui/Image.h"

REGISTER(GradeStars);

void GradeStars::Show(int wanted) {
    grade = std::clamp(wanted, 0, static_cast<int>(Stars.size()));
    for (int index = 0; index < static_cast<int>(Stars.size()); ++index) {
        const Ref<Image>& star = Stars.at(index);
        const bool lit = index < grade;
        star->SetSprite(Sprite::Get(lit ? "icons/star" : "icons/star_empty"));
        star->GetNode()->SetActive(lit || !HideDim);
    }
}
