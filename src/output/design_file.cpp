/*
 * Writes a design as JSON text and reads one back, refusing any file that is not exactly this
 * format. Reading runs in order: the size limit, the nesting depth, a parse, the duplicate-key
 * scan, then a walk of the document. The depth check comes before any parse because the parser
 * recurses. During the walk each reader throws a Refusal naming the dotted key and the reason.
 * designFromJson turns that into the fault side of its result. designToJson writes the keys and
 * choice names the reader requires.
 */
#include "output/design_file.h"

#include "output/json_depth.h"
#include "output/whole_file.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <string>

namespace pc {

namespace {

using Json = nlohmann::ordered_json;

// A design is a few hundred bytes; anything much larger is not one, and is
// not read into memory.
constexpr qint64 MaxDesignFileBytes = 1 << 20;

// readFace pairs these names with the enumerators by position, while exposureName indexes this
// array by the enum's integer value, so both must agree.
const char *const ExposureNames[] = {"atmospheric", "soil", "water"};

// A refusal on its way out of the reader.
struct Refusal
{
    DesignFileFault fault;
};

// [[noreturn]] lets readChoice end on this call without a return statement.
[[noreturn]] void refuse(const QString &key, const QString &reason)
{
    throw Refusal{{key, reason}};
}

// ("corrosion.front", "detail") gives "corrosion.front.detail"; an empty path gives the key alone.
QString joined(const QString &path, const char *key)
{
    return path.isEmpty() ? QString::fromUtf8(key)
                          : path + QLatin1Char('.') + QString::fromUtf8(key);
}

std::string text(const QString &s)
{
    return s.toStdString();
}

Json optionalText(const std::optional<QString> &s)
{
    // An absent value is written as null, which readOptionalText reads back as nothing.
    return s ? Json(text(*s)) : Json(nullptr);
}

// An object whose keys are exactly `keys`: a missing key or one the format
// does not know is named.
const Json &object(const Json &j, const QString &path, std::initializer_list<const char *> keys)
{
    // The checks run in order: the type, then the first missing key in `keys` order, then the
    // first unknown key in document order.
    if (!j.is_object())
        refuse(path.isEmpty() ? QStringLiteral("(document)") : path,
               QStringLiteral("is not an object"));
    for (const char *k : keys)
        if (!j.contains(k))
            refuse(joined(path, k), QStringLiteral("is missing"));
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char *k : keys)
            known = known || it.key() == k;
        if (!known)
            refuse(joined(path, QString::fromStdString(it.key()).toUtf8().constData()),
                   QStringLiteral("is not a key of a design"));
    }
    // The same object is returned so callers can bind it by reference for their lookups.
    return j;
}

QString readText(const Json &j, const QString &key)
{
    if (!j.is_string())
        refuse(key, QStringLiteral("is not a text"));
    return QString::fromStdString(j.get<std::string>());
}

std::optional<QString> readOptionalText(const Json &j, const QString &key)
{
    // Null is distinct from an empty text, which is kept as a present value.
    if (j.is_null())
        return std::nullopt;
    if (!j.is_string())
        refuse(key, QStringLiteral("is neither a text nor null"));
    return QString::fromStdString(j.get<std::string>());
}

bool readBool(const Json &j, const QString &key)
{
    if (!j.is_boolean())
        refuse(key, QStringLiteral("is not true or false"));
    return j.get<bool>();
}

// A finite number; the window decides which range it takes.
double readNumber(const Json &j, const QString &key)
{
    if (!j.is_number())
        refuse(key, QStringLiteral("is not a number"));
    // JSON integers convert here too, so 5 reads as 5.0.
    const double v = j.get<double>();
    if (!std::isfinite(v))
        refuse(key, QStringLiteral("is not a finite number"));
    return v;
}

// A whole number of years, 0 to 32767 (what the window's lists can hold).
int readYears(const Json &j, const QString &key)
{
    const double v = readNumber(j, key);
    // 25 and 25.0 are accepted; 25.5, -1 and 32768 are refused.
    if (!(v >= 0 && v <= 32767) || v != std::floor(v))
        refuse(key, QStringLiteral("is not a whole number of years from 0 to 32767"));
    return static_cast<int>(v);
}

// Matching is exact and case-sensitive. The names are gathered as the loop runs, so a refusal
// lists them all: units "Metric" reads as `is "Metric", not one of "metric", "imperial"`.
template <typename E>
E readChoice(const Json &j, const QString &key,
             std::initializer_list<std::pair<const char *, E>> choices)
{
    const QString t = readText(j, key);
    QStringList names;
    for (const auto &[name, value] : choices) {
        if (t == QLatin1String(name))
            return value;
        names << QStringLiteral("\"%1\"").arg(QLatin1String(name));
    }
    refuse(key,
           QStringLiteral("is \"%1\", not one of %2").arg(t, names.join(QStringLiteral(", "))));
}

Json faceJson(const DesignFace &f)
{
    // The keys match those readFace requires.
    Json j;
    j["exposure"] = text(exposureName(f.exposure));
    j["detail"] = optionalText(f.detail);
    j["protection_years"] = f.protectionYears;
    j["project_value"] = f.projectValue;
    j["project_description"] = text(f.projectDescription);
    return j;
}

DesignFace readFace(const Json &j, const QString &path)
{
    // object() guarantees each key exists before the const lookups below.
    object(j, path,
           {"exposure", "detail", "protection_years", "project_value", "project_description"});
    DesignFace f;
    f.exposure = readChoice<DesignExposure>(j["exposure"], joined(path, "exposure"),
                                            {{ExposureNames[0], DesignExposure::Atmospheric},
                                             {ExposureNames[1], DesignExposure::Soil},
                                             {ExposureNames[2], DesignExposure::Water}});
    f.detail = readOptionalText(j["detail"], joined(path, "detail"));
    f.protectionYears = readYears(j["protection_years"], joined(path, "protection_years"));
    f.projectValue = readNumber(j["project_value"], joined(path, "project_value"));
    f.projectDescription = readText(j["project_description"], joined(path, "project_description"));
    return f;
}

Design readDesign(const Json &doc)
{
    // The format is checked before the key set, so a file of another format gets the version
    // message rather than a list of unknown keys.
    if (!doc.is_object() || !doc.contains("format"))
        refuse(QStringLiteral("format"), QStringLiteral("is missing: this is not a design file"));
    const Json &format = doc["format"];
    // Only a JSON integer is accepted, so 1.0 is refused even if equal in value.
    if (!format.is_number_integer() || format.get<long long>() != DesignFormatVersion)
        refuse(QStringLiteral("format"),
               QStringLiteral("is %1, not a design format this program reads (%2)")
                   .arg(QString::fromStdString(format.dump()))
                   .arg(DesignFormatVersion));
    object(doc, QString(),
           {"format", "units", "family", "section", "grade", "show_all_grades", "reduction",
            "actions", "lengths", "search", "corrosion"});
    Design d;
    d.metric = readChoice<bool>(doc["units"], QStringLiteral("units"),
                                {{"metric", true}, {"imperial", false}});
    d.family = readOptionalText(doc["family"], QStringLiteral("family"));
    d.section = readOptionalText(doc["section"], QStringLiteral("section"));
    d.grade = readOptionalText(doc["grade"], QStringLiteral("grade"));
    d.showAllGrades = readBool(doc["show_all_grades"], QStringLiteral("show_all_grades"));
    d.reduction = readOptionalText(doc["reduction"], QStringLiteral("reduction"));

    // Each nested object is checked against its own key set; the dotted names are written out by
    // hand to match.
    const Json &actions =
        object(doc["actions"], QStringLiteral("actions"), {"moment", "load", "deflection"});
    d.moment = readNumber(actions["moment"], QStringLiteral("actions.moment"));
    d.load = readNumber(actions["load"], QStringLiteral("actions.load"));
    d.deflection = readNumber(actions["deflection"], QStringLiteral("actions.deflection"));

    const Json &lengths = object(doc["lengths"], QStringLiteral("lengths"), {"wall", "pile"});
    d.wallLength = readNumber(lengths["wall"], QStringLiteral("lengths.wall"));
    d.pileLength = readNumber(lengths["pile"], QStringLiteral("lengths.pile"));

    const Json &search =
        object(doc["search"], QStringLiteral("search"), {"mode", "sfmin", "sfmax"});
    d.searchMode = readChoice<DesignSearchMode>(
        search["mode"], QStringLiteral("search.mode"),
        {{"section", DesignSearchMode::Section}, {"sfmin", DesignSearchMode::Sfmin}});
    d.sfMin = readNumber(search["sfmin"], QStringLiteral("search.sfmin"));
    d.sfMax = readNumber(search["sfmax"], QStringLiteral("search.sfmax"));

    // Both faces share the same reader, under their own paths.
    const Json &c = object(doc["corrosion"], QStringLiteral("corrosion"),
                           {"rates", "annex", "service_life", "project_mode", "front", "back"});
    d.rates = readChoice<DesignRateSource>(
        c["rates"], QStringLiteral("corrosion.rates"),
        {{"tables", DesignRateSource::Tables}, {"project", DesignRateSource::Project}});
    d.annex = readOptionalText(c["annex"], QStringLiteral("corrosion.annex"));
    d.serviceLife = readYears(c["service_life"], QStringLiteral("corrosion.service_life"));
    d.projectMode = readChoice<DesignProjectMode>(
        c["project_mode"], QStringLiteral("corrosion.project_mode"),
        {{"rates", DesignProjectMode::Rates}, {"total_loss", DesignProjectMode::TotalLoss}});
    d.front = readFace(c["front"], QStringLiteral("corrosion.front"));
    d.back = readFace(c["back"], QStringLiteral("corrosion.back"));
    return d;
}

} // namespace

QString exposureName(DesignExposure e)
{
    // The enum's integer value is the index into ExposureNames.
    return QString::fromLatin1(ExposureNames[static_cast<int>(e)]);
}

QByteArray designToJson(const Design &d)
{
    // ordered_json keeps insertion order, so the file lists keys in the order they are set here.
    Json j;
    j["format"] = DesignFormatVersion;
    j["units"] = d.metric ? "metric" : "imperial";
    j["family"] = optionalText(d.family);
    j["section"] = optionalText(d.section);
    j["grade"] = optionalText(d.grade);
    j["show_all_grades"] = d.showAllGrades;
    j["reduction"] = optionalText(d.reduction);
    j["actions"] = {{"moment", d.moment}, {"load", d.load}, {"deflection", d.deflection}};
    j["lengths"] = {{"wall", d.wallLength}, {"pile", d.pileLength}};
    j["search"] = {{"mode", d.searchMode == DesignSearchMode::Sfmin ? "sfmin" : "section"},
                   {"sfmin", d.sfMin},
                   {"sfmax", d.sfMax}};
    Json c;
    c["rates"] = d.rates == DesignRateSource::Project ? "project" : "tables";
    c["annex"] = optionalText(d.annex);
    c["service_life"] = d.serviceLife;
    c["project_mode"] = d.projectMode == DesignProjectMode::TotalLoss ? "total_loss" : "rates";
    c["front"] = faceJson(d.front);
    c["back"] = faceJson(d.back);
    j["corrosion"] = c;
    // Indented by two, with non-ASCII UTF-8 written as is. Invalid UTF-8 is replaced rather than
    // throwing, and the text ends in a newline.
    const std::string out = j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    return QByteArray(out.data(), static_cast<qsizetype>(out.size()));
}

std::variant<Design, DesignFileFault> designFromJson(const QByteArray &bytes)
{
    // Counted before any parse, which would recurse once per level.
    if (jsonNestingDepth(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                         MaxJsonNesting) > MaxJsonNesting)
        return DesignFileFault{
            QStringLiteral("file"),
            QStringLiteral("nests arrays and objects deeper than %1 levels").arg(MaxJsonNesting)};
    // Parsed without exceptions; a syntax error yields a discarded value.
    const Json doc = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded())
        return DesignFileFault{QStringLiteral("file"), QStringLiteral("is not a JSON document")};
    // This scan parses the text a second time, so it runs only once the text is known to parse.
    if (const auto key = firstDuplicateKey(
            std::string_view(bytes.constData(), static_cast<size_t>(bytes.size()))))
        return DesignFileFault{QString::fromStdString(*key), QStringLiteral("is given twice")};
    // Only Refusal and library exceptions are caught, and each becomes a fault rather than leaving
    // this function.
    try {
        return readDesign(doc);
    } catch (const Refusal &r) {
        return r.fault;
    } catch (const nlohmann::json::exception &) {
        // A number that does not convert, for one: the reader names every
        // case it knows, this only keeps a surprise from ending the program.
        return DesignFileFault{QStringLiteral("file"), QStringLiteral("is not a design file")};
    }
}

std::variant<Design, DesignFileFault> readDesignFile(const QString &path)
{
    const QString fileKey = QStringLiteral("file");
    // An empty name is refused before any file access.
    if (path.isEmpty())
        return DesignFileFault{fileKey, QStringLiteral("no file name")};
    // The size limit keeps an oversized file from being read into memory at all.
    const FileRead read = readRegularFile(path, MaxDesignFileBytes);
    switch (read.fault) {
    case FileRead::None:
        return designFromJson(read.bytes);
    case FileRead::TooLarge:
        return DesignFileFault{fileKey, QStringLiteral("it is far larger than a design file")};
    default:
        return DesignFileFault{fileKey, fileReadReason(read)};
    }
}

} // namespace pc
