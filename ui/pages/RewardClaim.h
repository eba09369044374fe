#pragma once
// RewardClaim: a reward page's one payment per opening.
// - Opened starts an opening and returns its number; Claim(opening) is true once for the current opening and
//   false for any other, so a second close, a late advert answer or one from an earlier opening pays nothing.
class RewardClaim {
public:
    int Opened() {
        paid = false;
        return ++opening;
    }
    int Current() const { return opening; }
    bool Claim(int forOpening) {
        if (paid || forOpening != opening) return false;
        paid = true;
        return true;
    }

private:
    int opening = 0;
    bool paid = true; // nothing is owed before the first opening
};
