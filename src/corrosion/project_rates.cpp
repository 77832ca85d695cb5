/*
 * Values typed for the project's face losses are read here in two modes: Rates, per year, or
 * TotalLoss. Imperial values are converted through MM_PER_MIL, checked against the catalogue's
 * largest rate or loss, and turned into the field, hint and rejection texts. projectFaceLoss turns
 * an accepted value and the effective years into the face loss in millimetres.
 */
#include "corrosion/project_rates.h"

#include "units/format.h"
#include "units/rounding.h"

#include <algorithm>
#include <cmath>

namespace pc {

namespace {

// A number the designer may give for a face: finite and not below zero.
std::optional<long double> typedNumber(const QString &text, QChar decimal)
{
    // Text that does not parse, infinite or NaN values, and negative values are refused here for
    // every caller.
    const auto v = parseNumber(text, decimal);
    if (!v || !std::isfinite(*v) || *v < 0)
        return std::nullopt;
    return v;
}

const char *tidyFormat(ProjectMode mode, bool metric)
{
    if (mode == ProjectMode::Rates)
        return metric ? "%1.3f" : "%1.1f";
    return metric ? "%1.2f" : "%1.0f";
}

} // namespace

ProjectMode projectModeOfItem(int itemIndex)
{
    // Only item 1 selects TotalLoss; every other index, -1 included, selects Rates.
    return itemIndex == 1 ? ProjectMode::TotalLoss : ProjectMode::Rates;
}

ProjectLimits projectLimits(const Catalogue &cat)
{
    ProjectLimits l;
    l.maxRate = cat.MaxCorrosionRate;
    l.maxTotalLoss = cat.LargestLoss();
    return l;
}

std::optional<double> projectValueMm(const QString &text, QChar decimal, bool metric)
{
    const auto v = typedNumber(text, decimal);
    if (!v)
        return std::nullopt;
    if (metric)
        return static_cast<double>(*v);
    // Mils are multiplied by MM_PER_MIL and rounded with roundToPow10 at -3, so the check below
    // compares millimetres.
    return static_cast<double>(roundToPow10(*v * MM_PER_MIL, -3));
}

ProjectCheck checkProjectValue(const QString &text, QChar decimal, bool metric, ProjectMode mode,
                               const ProjectLimits &limits)
{
    const auto v = projectValueMm(text, decimal, metric);
    if (!v)
        return ProjectCheck::NotANumber;
    const double limit = mode == ProjectMode::Rates ? limits.maxRate : limits.maxTotalLoss;
    // A value equal to the limit is accepted.
    return *v > limit ? ProjectCheck::TooLarge : ProjectCheck::Accepted;
}

QString projectRejectionText(ProjectMode mode, bool metric, const ProjectLimits &limits,
                             QChar decimal)
{
    if (mode == ProjectMode::Rates)
        return MaxRatePrefix +
               (metric ? format(decimal, "%1.2f", {limits.maxRate}) + QStringLiteral(" mm / year")
                       : format(decimal, "%1.2f", {limits.maxRate / MM_PER_MIL}) +
                             QStringLiteral(" mils / year"));
    // In imperial units the total-loss limit is shown with one decimal here, while
    // projectEnterText shows two.
    return MaxTotalLossRejectedPrefix +
           (metric ? format(decimal, "%1.2f", {limits.maxTotalLoss}) + QStringLiteral(" mm")
                   : format(decimal, "%1.1f", {limits.maxTotalLoss / MM_PER_MIL}) +
                         QStringLiteral(" mils"));
}

QString projectEnterText(ProjectMode mode, bool metric, const ProjectLimits &limits, QChar decimal)
{
    const bool rates = mode == ProjectMode::Rates;
    const long double limit = rates ? limits.maxRate : limits.maxTotalLoss;
    const QString value = format(decimal, "%1.2f", {metric ? limit : limit / MM_PER_MIL});
    if (rates)
        return MaxRatePrefix + value +
               (metric ? QStringLiteral(" mm / year") : QStringLiteral(" mils / year"));
    return MaxTotalLossPrefix + value + (metric ? QStringLiteral(" mm") : QStringLiteral(" mils"));
}

TidiedProjectText tidyProjectText(const QString &text, QChar decimal, bool metric, ProjectMode mode,
                                  const ProjectLimits &limits)
{
    const auto v = typedNumber(text, decimal);
    // An unusable text becomes zero in the mode's format, with false telling the caller it was not
    // accepted.
    if (!v)
        return {format(decimal, tidyFormat(mode, metric), {0.0}), false};
    long double shown = *v;
    if (!metric) {
        // Imperial values are capped at the limit in mils, truncated with truncZero. For rates
        // this is to a tenth, so 4.37 mils per year becomes 43.7, then 43, then 4.3. Totals are
        // truncated to whole mils, and metric values are not capped.
        const long double limit = mode == ProjectMode::Rates
                                      ? truncZero(limits.maxRate * 10 / MM_PER_MIL) / 10
                                      : truncZero(limits.maxTotalLoss / MM_PER_MIL);
        shown = std::min(shown, limit);
    }
    return {format(decimal, tidyFormat(mode, metric), {shown}), true};
}

QString projectZeroText(ProjectMode mode, bool metric, QChar decimal)
{
    // Imperial zero is "0" in both modes; metric zero has three decimals for rates and two for
    // totals.
    if (!metric)
        return QStringLiteral("0");
    return format(decimal, mode == ProjectMode::Rates ? "%1.3f" : "%1.2f", {0.0});
}

QString projectUnitCaption(ProjectMode mode, bool metric)
{
    if (mode == ProjectMode::Rates)
        return metric ? QStringLiteral(" mm / year") : QStringLiteral(" mils / year");
    return metric ? QStringLiteral(" mm") : QStringLiteral(" mils");
}

double projectFaceLoss(ProjectMode mode, bool metric, long double typed, int effectiveYears)
{
    if (mode == ProjectMode::Rates) {
        // Metric rates stay unrounded; 20 years at 0.05 mm per year gives 1.0 mm. Imperial losses
        // are rounded at -2 after conversion.
        if (metric)
            return static_cast<double>(static_cast<Extended>(effectiveYears) * typed);
        return static_cast<double>(
            roundToPow10(static_cast<Extended>(effectiveYears) * typed * MM_PER_MIL, -2));
    }
    // A total loss ignores effectiveYears.
    if (metric)
        return static_cast<double>(typed);
    return static_cast<double>(roundToPow10(typed * MM_PER_MIL, -2));
}

long double projectTypedNumber(const QString &text, QChar decimal)
{
    // An unusable text reads as 0.
    return typedNumber(text, decimal).value_or(0);
}

QString lossStatusText(const QString &frontValue, const QString &frontUnit,
                       const QString &backValue, const QString &backUnit)
{
    return QStringLiteral(" Loss: front = ") + frontValue + QLatin1Char(' ') + frontUnit +
           QStringLiteral(", back = ") + backValue + QLatin1Char(' ') + backUnit;
}

} // namespace pc
