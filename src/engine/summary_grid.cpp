/*
 * Decides what the safety factor summary grid shows and how large it is: the grade behind each
 * column, which columns take the reduced loss, the header, cell and mark texts, the legend, the
 * caption and the pixel sizes. Every function is stateless except SummaryCellTexts, where
 * textOfStress goes through text(), and text() through number(). SummaryCellTexts keeps formatted
 * texts per whole number of hundredths for as long as the object lives. A returned reference keeps
 * its text, except the one to other_, which the next factor outside the cache overwrites.
 */
#include "engine/summary_grid.h"

#include "corrosion/reduction_factor.h"
#include "units/format.h"
#include "units/rounding.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace pc {

namespace {

// A grid of factors holds few distinct hundredths (a factor above 20 is not
// shown as a number in section mode, and the band ends at 20 in Sfmin mode);
// larger ones are formatted as they come.
constexpr int CachedHundredths = 4096;

// Every layout size below passes through this, so all of them round to whole pixels the same way.
int px(long double x)
{
    return static_cast<int>(roundEven(x));
}

const QString LegendLineEnd = QStringLiteral("\r\n");

} // namespace

// With family 0 the columns are the grades 0 to GradeCount()-1 in order. Otherwise they are the
// first entries of gradeListMap, clamped to the map's size: a count of 3 over {4, 7, 9, 2} gives
// {4, 7, 9}, and a count of 0 or less gives no columns. Entries are not range-checked here; the
// callers below skip grades outside the catalogue.
std::vector<int> summaryGradeColumns(const Catalogue &cat, int family,
                                     const std::vector<int8_t> &gradeListMap, int gradeListCount)
{
    std::vector<int> grades;
    if (family == 0) {
        for (int g = 0; g < cat.GradeCount(); ++g)
            grades.push_back(g);
        return grades;
    }
    const int count = std::min(gradeListCount, static_cast<int>(gradeListMap.size()));
    for (int c = 0; c < count; ++c)
        grades.push_back(gradeListMap[static_cast<size_t>(c)]);
    return grades;
}

// A690 is tested first, so a name matching both tests counts as A690. With the factor in force and
// a selected grade of neither family, no column is reduced.
std::vector<bool> summaryReducedLossColumns(const Catalogue &cat, const std::vector<int> &grades,
                                            const QString &selectedGradeText, bool factorApplies)
{
    // The families as the factor's own decision tells them: A690 first.
    const auto family = [](const QString &text) {
        return gradeIsA690(text) ? 1 : gradeIsNVMarin(text) ? 2 : 0;
    };
    const int selected = family(selectedGradeText);
    std::vector<bool> reduced;
    reduced.reserve(grades.size());
    for (int g : grades) {
        const bool known = g >= 0 && g < cat.GradeCount();
        reduced.push_back(
            !factorApplies ||
            (selected != 0 && known && family(cat.GradeName[static_cast<size_t>(g)]) == selected));
    }
    return reduced;
}

// Padding first lets a prefix at either end match: "NVMarin X" becomes " NVMarin X ", then " X ".
QString summaryGradeHeader(const QString &gradeName)
{
    QString header = QLatin1Char(' ') + gradeName.trimmed() + QLatin1Char(' ');
    header.remove(SummaryGradePrefixDropped);
    return header;
}

QString summaryNumberText(QChar decimal, Extended sf)
{
    // The format pads to six characters, so a factor of 1.5 reads "  1.50", with `decimal` as the
    // separator.
    return format(decimal, "%6.2f", {sf});
}

SummaryCellTexts::SummaryCellTexts(QChar decimal, bool sfminMode, Extended sfMinRequired,
                                   Extended sfMaxRequired)
    : decimal_(decimal), sfminMode_(sfminMode), sfMin_(sfMinRequired), sfMax_(sfMaxRequired)
{}

// The Sfmin band is inclusive at both ends. In Sfmin mode nothing shows as above twenty. A NaN
// factor fails every comparison and shows the dashes in either mode. In section mode 0.99 shows
// the dashes and 1.00 shows "  1.00".
const QString &SummaryCellTexts::text(Extended sf)
{
    if (sfminMode_)
        return sfMin_ <= sf && sf <= sfMax_ ? number(sf) : SummaryOutsideText;
    if (sf > SfShownMax)
        return SummaryAboveTwentyText;
    if (sf >= 1)
        return number(sf);
    return SummaryOutsideText;
}

// A factor such as 150 / 100.0L maps to slot 150 and is formatted once. A factor like 1.504 also
// rounds to 150 but is not equal to 1.50, so it is formatted afresh into other_.
const QString &SummaryCellTexts::number(Extended sf)
{
    // A factor is a whole number of hundredths divided by 100; only such a
    // value is sure to have the text of its hundredths.
    const Extended n = roundEven(sf * 100.0L);
    if (n >= 0 && n < CachedHundredths && sf == n / 100.0L) {
        // The cache is allocated on first use and never resized, so references into its slots stay
        // valid for the object's lifetime.
        if (byHundredths_.empty())
            byHundredths_.resize(CachedHundredths);
        QString &cached = byHundredths_[static_cast<size_t>(n)];
        // A null string marks a slot not yet formatted.
        if (cached.isNull())
            cached = summaryNumberText(decimal_, sf);
        return cached;
    }
    // other_ holds only the latest out-of-cache text; a reference returned earlier now reads this
    // one.
    other_ = summaryNumberText(decimal_, sf);
    return other_;
}

// A stress of zero, a negative stress or NaN shows what text(0) shows: the dashes in section mode,
// or a number only if 0 lies in the Sfmin band. With fy 355 and stress 250, n is 142 and every
// later cell with that factor is one table lookup.
const QString &SummaryCellTexts::textOfStress(double fy, Extended stress)
{
    if (!(stress > 0))
        return text(0);
    // factorOfStress(fy, stress) is n / 100 for this n.
    const Extended n = roundEven(static_cast<Extended>(fy) / stress * 100.0L);
    // A factor of 40.96 or more, or a negative one, skips the memo.
    if (!(n >= 0 && n < CachedHundredths))
        return text(n / 100.0L);
    if (shownByHundredths_.empty())
        shownByHundredths_.assign(CachedHundredths, nullptr);
    // A reference to the slot, so storing into `shown` fills the memo.
    const QString *&shown = shownByHundredths_[static_cast<size_t>(n)];
    if (!shown) {
        const QString &t = text(n / 100.0L);
        // other_ is overwritten by the next factor outside the cache.
        if (&t == &other_)
            return t;
        shown = &t;
    }
    return *shown;
}

bool summaryRowHasFactors(const SummaryDesign &d, double welIni)
{
    // Zero or negative actions give no factors, and a NaN anywhere gives none.
    return (d.actions.moment > 0 || d.actions.load > 0) && welIni > 0;
}

Extended summaryRowStress(const SummaryDesign &d, const ReducedModulusArea &section)
{
    const double w = d.reduced ? section.welRed : section.welIni;
    const double a = d.reduced ? section.aRed : section.aIni;
    return sectionStress(d.actions.moment, d.actions.load, d.actions.deflection, w, a);
}

// Code 0 replaces the cell text with the mark, while codes 2 and 3 append one, two or three
// asterisks matching the legend. Code 1 and any other code leave the cell plain.
std::optional<SummaryCellMark> summaryCellMark(int code, const QString &cellText)
{
    switch (code) {
    case 0:
        return SummaryCellMark{SummaryUnavailableMark};
    case 2:
        return SummaryCellMark{cellText + SummaryCode2Mark};
    case 3:
        return SummaryCellMark{cellText + SummaryCode3Mark};
    default:
        return std::nullopt;
    }
}

// Sections are clamped to 0 through the table's end, so first > last gives an empty legend. Grades
// outside the table's columns and codes outside the text table are ignored. Lines come in the
// fixed order 0, 2, 3, whatever order the codes occur in.
QString summaryLegend(const Catalogue &cat, int first, int last, const std::vector<int> &grades)
{
    std::array<bool, Catalogue::AvailabilityTextCount> seen{};
    const int sections = static_cast<int>(cat.Availability.size());
    const int gradeCount = static_cast<int>(cat.Availability.columns());
    for (int j = std::max(first, 0); j <= last && j < sections; ++j) {
        const auto codes = cat.Availability[static_cast<size_t>(j)];
        for (int g : grades) {
            if (g < 0 || g >= gradeCount)
                continue;
            const int code = codes[static_cast<size_t>(g)];
            if (code >= 0 && code < Catalogue::AvailabilityTextCount)
                seen[static_cast<size_t>(code)] = true;
        }
    }
    QString legend;
    if (seen[0])
        legend += QStringLiteral("(*) ") + Catalogue::AvailabilityText[0] + LegendLineEnd;
    if (seen[2])
        legend += QStringLiteral("(**) ") + Catalogue::AvailabilityText[2] + LegendLineEnd;
    if (seen[3])
        legend += QStringLiteral("(***) ") + Catalogue::AvailabilityText[3] + LegendLineEnd;
    return legend;
}

int summaryMaxHeight(const QString &legend)
{
    return legend.isEmpty() ? SummaryMaxHeightWithoutLegend : SummaryMaxHeightWithLegend;
}

QString summaryCaption(bool sfminMode, bool sfIni, const QString &sfminText,
                       const QString &sfmaxText)
{
    if (!sfminMode)
        return sfIni ? QStringLiteral(" Sf,ini >=  1.00 ") : QStringLiteral(" Sf,red >=  1.00 ");
    return sfminText +
           (sfIni ? QStringLiteral("  =< Sf,ini =<  ") : QStringLiteral("  =< Sf,red =<  ")) +
           sfmaxText;
}

bool summarySfRedAvailable(double welIni, double welRed, double lossTotal, int lossMax)
{
    // The moduli are compared exactly. A loss of 3.5 with lossMax 3 is refused, and so is a zero
    // loss.
    return welIni != welRed && lossTotal != 0 && lossMax >= lossTotal;
}

// At scale 1 with a 9-point font, rows are max(19, 19) = 19 high and the header 24. Names are at
// least 50 wide, or their width plus 15. Grade columns are at least 60 wide, or 1.1 times the
// header width. Ten sections with the last column shown give 190 + 24 + 1 + 11 = 226.
SummaryGridLayout summaryGridLayout(long double scale, int fontPointSize,
                                    const std::vector<QString> &sectionNames,
                                    const std::vector<QString> &headers, int gridWidth,
                                    const std::function<int(const QString &)> &textWidth)
{
    constexpr int GridLineWidth = 1;
    constexpr int PenWidth = 1;
    SummaryGridLayout l;
    l.rowHeight = std::max(px(scale * 19), px(fontPointSize + scale * 10));
    l.headerHeight = l.rowHeight + px(scale * 5);
    l.nameColumnWidth = px(scale * 50);
    int total = 0;
    for (const QString &name : sectionNames) {
        l.nameColumnWidth = std::max(l.nameColumnWidth, px(textWidth(name) + scale * 15));
        total += l.rowHeight;
    }
    for (const QString &header : headers)
        l.gradeColumnWidths.push_back(std::max(px(textWidth(header) * 1.1L), px(scale * 60)));

    // The right edge of the last header cell: when it lies well inside the
    // grid no horizontal scroll bar needs room below the rows.
    int right = l.nameColumnWidth + GridLineWidth;
    for (int w : l.gradeColumnWidths)
        right += w + GridLineWidth;
    // Otherwise 20 scaled pixels are kept for the horizontal scroll bar.
    const bool lastColumnShown = right != 0 && right < gridWidth - 20;
    total += l.headerHeight + px(scale * (lastColumnShown ? 1 : 20));

    // The header row plus one per section, each taking one pen pixel.
    const int rows = static_cast<int>(sectionNames.size()) + 1;
    l.height = rows * PenWidth + total;
    return l;
}

// Each paragraph starts a line, even an empty one, so empty text is one line high. Words are added
// greedily, and the first word of a line is always taken. With maxWidth 100, "aa bb" at width 120
// makes two lines.
int wrappedTextHeight(const QString &text, int maxWidth, int lineHeight, int maxHeight,
                      const std::function<int(const QString &)> &textWidth)
{
    int lines = 0;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        ++lines;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && textWidth(longer) > maxWidth) {
                ++lines;
                line = word;
            } else {
                line = longer;
            }
        }
    }
    return std::min(lines * lineHeight, maxHeight);
}

// At scale 1, with the caption at 10 and 20 high, a box 200 high and a label 17 high: the middle
// is (30 + 200 - 13) / 2 = 108.5, so the top is 100.
int centredDescriptionTop(int captionTop, int captionHeight, int boxHeight, int labelHeight,
                          long double scale)
{
    const long double middle =
        (static_cast<long double>(captionTop + captionHeight) + boxHeight - 13 * scale) / 2;
    return px(middle - labelHeight / 2.0L);
}

} // namespace pc
