#pragma once

/// How full the two bars of a tier of the new player's score are: the first runs from halfway after the threshold
/// before (from 0 for the first tier) to the tier's own, the second from its own halfway to the next.
struct ScoreBars {
    float First = 0;
    float Second = 0;

    /// `previous` or `next` is 0 where the tier has none.
    static ScoreBars Of(int best, int previous, int own, int next);
};
