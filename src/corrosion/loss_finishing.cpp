/*
 * reducedFrontLoss divides the front loss by a grade's factor in extended precision. finishLosses
 * rounds each loss with roundToPow10 at -2 and sums the rounded values into the total.
 */
#include "corrosion/loss_finishing.h"

#include "units/rounding.h"

namespace pc {

namespace {

double roundToHundredths(double mm)
{
    return static_cast<double>(roundToPow10(mm, -2));
}

} // namespace

double reducedFrontLoss(double front, long double factor)
{
    return static_cast<double>(front / factor);
}

double frontLossToReduce(double front, double computed)
{
    // With computed 0.123 and front 0.12, its rounding, 0.123 is reduced.
    return front == computed || front == roundToHundredths(computed) ? computed : front;
}

Losses finishLosses(double front, double frontReduced, double back, bool reductionApplies)
{
    Losses l;
    l.frontReduced = roundToHundredths(frontReduced);
    l.front = roundToHundredths(front);
    l.back = roundToHundredths(back);
    l.total = (reductionApplies ? l.frontReduced : l.front) + l.back;
    return l;
}

} // namespace pc
