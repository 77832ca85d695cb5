/*
 * Parses a binary catalogue, held in memory or in a regular file, into a Catalogue. Both inputs
 * are wrapped in a ByteSource that one Reader walks from front to back, and its readAll reads
 * every field in the fixed file order: counts, name blocks, tables, annexes, then the trailer.
 * Each read is checked against the bytes left before anything is allocated. The first failure
 * records a message naming the field and byte offset, and reading stops there. readFrom turns that
 * message, an allocation failure or a damage finding into an empty result with a reason, and only
 * a catalogue that passes all three gets its derived values.
 */
#include "catalogue/catalogue_reader.h"

#include "catalogue/catalogue_checks.h"
#include "catalogue/name_codec.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace pc {

namespace {

// Where the bytes come from: memory or an open file. Every read is a block
// read of exactly the asked size; asking past the end is a failure.
class ByteSource
{
public:
    virtual ~ByteSource() = default;
    virtual qint64 remaining() const = 0;
    virtual qint64 offset() const = 0;
    virtual bool read(void *dst, qint64 n) = 0;
    virtual bool skip(qint64 n) = 0;
    // The next n bytes in place, consumed, when the source holds them in
    // memory; null otherwise.
    virtual const char *take(qint64) { return nullptr; }
};

class MemorySource : public ByteSource
{
public:
    // data_ points into `bytes` and is not copied, so the array must stay alive and unchanged
    // while the source is read; take() hands out pointers into the same storage.
    explicit MemorySource(const QByteArray &bytes) : data_(bytes.constData()), size_(bytes.size())
    {}
    qint64 remaining() const override { return size_ - pos_; }
    qint64 offset() const override { return pos_; }
    bool read(void *dst, qint64 n) override
    {
        if (n < 0 || n > remaining())
            return false;
        if (n > 0)
            std::memcpy(dst, data_ + pos_, static_cast<size_t>(n));
        pos_ += n;
        return true;
    }
    bool skip(qint64 n) override
    {
        if (n < 0 || n > remaining())
            return false;
        pos_ += n;
        return true;
    }
    const char *take(qint64 n) override
    {
        if (n < 0 || n > remaining())
            return nullptr;
        const char *p = data_ + pos_;
        pos_ += n;
        return p;
    }

private:
    const char *data_;
    qint64 size_;
    qint64 pos_ = 0;
};

class FileSource : public ByteSource
{
public:
    // size_ is taken once, at construction; remaining() compares it with the live file position.
    explicit FileSource(QFile &file) : file_(file), size_(file.size()) {}
    qint64 remaining() const override { return size_ - file_.pos(); }
    qint64 offset() const override { return file_.pos(); }
    bool read(void *dst, qint64 n) override
    {
        if (n < 0 || n > remaining())
            return false;
        // A short read returns false, so the reader reports a failure instead of using a partly
        // filled buffer.
        return n == 0 || file_.read(static_cast<char *>(dst), n) == n;
    }
    bool skip(qint64 n) override
    {
        if (n < 0 || n > remaining())
            return false;
        // Skipped bytes are passed over by seeking, without being read.
        return file_.seek(file_.pos() + n);
    }

private:
    QFile &file_;
    qint64 size_;
};

// A field's bytes read from a file, without zero-filling the buffer first.
class Scratch
{
public:
    char *get(qint64 n)
    {
        // The buffer only ever grows: a smaller request reuses the larger block, and bytes past n
        // keep whatever an earlier field left there.
        if (n > size_) {
            data_.reset(new char[static_cast<size_t>(n)]);
            size_ = n;
        }
        return data_.get();
    }

private:
    std::unique_ptr<char[]> data_;
    qint64 size_ = 0;
};

// Record size of one short name and of the whole block per name.
constexpr qint64 NameRecordSize = 19;
// 19 record bytes plus 17 filler bytes per name; for example, 10 names take 360 bytes in the file.
constexpr qint64 NameBlockSizePerName = 36;

// Whether a count of zero is accepted for a list.
enum class Minimum { Zero, One };

class Reader
{
public:
    explicit Reader(ByteSource &src) : src_(src) {}

    const QString &why() const { return why_; }

    // Each count must be read before the fields it sizes, and SectionCount comes before the family
    // names although only later fields use it. On failure `c` is left partly filled, and readFrom
    // discards it.
    bool readAll(Catalogue &c)
    {
        int families = 0, sections = 0, steps = 0, grades = 0, annexes = 0, lives = 0,
            protections = 0, spares = 0;
        if (!count16(families, "FamilyCount", Minimum::One) ||
            !count16(sections, "SectionCount", Minimum::One) ||
            !nameBlock(&c.FamilyName, families, NameList::Family, "FamilyName"))
            return false;
        // The family range list holds families + 1 pairs.
        if (!familyRanges(c.FamilyRange, families))
            return false;
        // Each loss table has steps rows and sections columns; RedSpare has the same shape and is
        // passed over through a null table.
        if (!count16(steps, "LossStepCount", Minimum::One) ||
            !array(c.LossStep, steps, "LossStep") || !table(&c.RedA, steps, sections, "RedA") ||
            !table(&c.RedI, steps, sections, "RedI") ||
            !table(&c.RedWel, steps, sections, "RedWel") ||
            !table<double>(nullptr, steps, sections, "RedSpare"))
            return false;
        // Unused per-section fields are passed over: 2 bytes per section for the flags, and 8
        // bytes per value for the spares.
        if (!nameBlock(&c.SectionName, sections, NameList::Section, "SectionName") ||
            !skip(2 * qint64(sections), "U-profile flags") ||
            !skip(8 * qint64(sections), "SectionSpare1") ||
            !array(c.SectionWidth, sections, "SectionWidth") ||
            !array(c.SectionMass, sections, "SectionMass") ||
            !array(c.SectionTf, sections, "SectionTf") ||
            !array(c.SectionTw, sections, "SectionTw") ||
            !skip(4 * 8 * qint64(sections), "SectionFlangeB .. SectionSpare3") ||
            !array(c.SectionMaxLength, sections, "SectionMaxLength"))
            return false;
        // Availability has one row per section and one column per grade.
        if (!gradeCount(grades) || !nameBlock(&c.GradeName, grades, NameList::Grade, "GradeName") ||
            !array(c.GradeFy, grades, "GradeFy") || !array(c.GradeFyKsi, grades, "GradeFyKsi") ||
            !table(&c.Availability, sections, grades, "Availability"))
            return false;
        // Zero annexes is a valid count.
        if (!count16(annexes, "AnnexCount", Minimum::Zero))
            return false;
        for (int a = 0; a < annexes; ++a) {
            // The annex is appended before it is read, so annex() fills it in place.
            c.Annexes.emplace_back();
            if (!annex(c.Annexes.back(), a))
                return false;
        }
        // The trailer matrix and the three values after it are 28 doubles, all passed over.
        if (!count16(lives, "ServiceLifeCount", Minimum::One) ||
            !array(c.ServiceLife, lives, "ServiceLife") ||
            !count16(protections, "ProtectionCount", Minimum::One) ||
            !array(c.ProtectionYears, protections, "ProtectionYears") ||
            !skip(25 * 8, "TrailerMatrix") || !skip(3 * 8, "three values after TrailerMatrix"))
            return false;
        double limits[2] = {0, 0};
        if (!read(limits, sizeof limits, "MaxWallLength, MaxCorrosionRate"))
            return false;
        // The two doubles are read raw and then byte-swapped in place where the host is
        // big-endian.
        fromLittleEndian(limits, 2);
        c.MaxWallLength = limits[0];
        c.MaxCorrosionRate = limits[1];
        // At least one spare entry is required; its names are decoded with the family keys but not
        // kept, and each value takes 16 bytes.
        return count16(spares, "SpareListCount", Minimum::One) &&
               nameBlock<std::vector<QString>>(nullptr, spares, NameList::Family,
                                               "SpareListName") &&
               skip(16 * qint64(spares), "SpareListValue");
    }

private:
    bool fail(const QString &field, const QString &reason)
    {
        // The offset is the source position when the failure is found; for a failed size check,
        // that is the start of the field.
        why_ = QStringLiteral("%1 at byte %2: %3").arg(field).arg(src_.offset()).arg(reason);
        return false;
    }
    bool fail(const char *field, const QString &reason)
    {
        return fail(QString::fromLatin1(field), reason);
    }

    // Checks the size without consuming anything, so a failed check leaves the position at the
    // field.
    template <typename Field> bool needs(qint64 bytes, const Field &field)
    {
        if (bytes <= src_.remaining())
            return true;
        return fail(field, QStringLiteral("needs %1 bytes, the file has %2 left")
                               .arg(bytes)
                               .arg(src_.remaining()));
    }

    template <typename Field> bool read(void *dst, qint64 n, const Field &field)
    {
        // The size check comes first, so a field that is too large is reported with both byte
        // counts rather than as "read failed".
        return needs(n, field) && (src_.read(dst, n) || fail(field, QStringLiteral("read failed")));
    }

    // A whole field of n bytes in one block read: in place from memory, or
    // through `scratch` from a file. Null on failure.
    template <typename Field> const char *block(qint64 n, Scratch &scratch, const Field &field)
    {
        if (!needs(n, field))
            return nullptr;
        // Only a MemorySource returns non-null here, so memory input is used in place without a
        // copy.
        if (const char *p = src_.take(n))
            return p;
        char *buffer = scratch.get(n);
        return read(buffer, n, field) ? buffer : nullptr;
    }

    template <typename Field> bool skip(qint64 n, const Field &field)
    {
        return needs(n, field) && (src_.skip(n) || fail(field, QStringLiteral("read failed")));
    }

    template <typename T> static void fromLittleEndian(T *values, qsizetype n)
    {
        if constexpr (sizeof(T) > 1)
            qFromLittleEndian<T>(values, n, values);
    }

    template <typename Field> bool int16(int16_t &v, const Field &field)
    {
        if (!read(&v, 2, field))
            return false;
        fromLittleEndian(&v, 1);
        return true;
    }

    // A negative count comes from a 16-bit value with its top bit set; for example, bytes FF FF
    // read as -1.
    template <typename Field> bool checkCount(int n, const Field &field, Minimum min)
    {
        if (n < 0)
            return fail(field, QStringLiteral("count %1 is negative").arg(n));
        if (n == 0 && min == Minimum::One)
            return fail(field, QStringLiteral("count is 0, at least 1 is needed"));
        return true;
    }

    template <typename Field> bool count16(int &n, const Field &field, Minimum min)
    {
        int16_t v = 0;
        if (!int16(v, field))
            return false;
        n = v;
        return checkCount(n, field, min);
    }

    bool gradeCount(int &n)
    {
        int8_t v = 0;
        // The grade count is a single signed byte, so any value above 127 reads as negative and
        // fails.
        if (!read(&v, 1, "GradeCount"))
            return false;
        n = v;
        return checkCount(n, "GradeCount", Minimum::One);
    }

    // n values of T; the remaining size is checked before anything is allocated.
    template <typename T, typename Field> bool array(std::vector<T> &out, int n, const Field &field)
    {
        // Checked before resize, so a huge count in a damaged file fails without allocating; for
        // example, 32767 doubles need 262136 bytes.
        if (!needs(qint64(n) * qint64(sizeof(T)), field))
            return false;
        out.resize(static_cast<size_t>(n));
        if (!read(out.data(), qint64(n) * qint64(sizeof(T)), field))
            return false;
        fromLittleEndian(out.data(), n);
        return true;
    }

    // rows x cols values of T, row after row, read straight into the table;
    // `out` null skips the table.
    template <typename T> bool table(FlatTable<T> *out, int rows, int cols, const char *field)
    {
        const qint64 count = qint64(rows) * qint64(cols);
        const qint64 bytes = count * qint64(sizeof(T));
        if (!out)
            return skip(bytes, field);
        if (!needs(bytes, field))
            return false;
        // The table is left unfilled here because the read that follows overwrites every entry.
        out->resizeForOverwrite(static_cast<size_t>(rows), static_cast<size_t>(cols));
        if (!read(out->data(), bytes, field))
            return false;
        fromLittleEndian(out->data(), count);
        return true;
    }

    bool familyRanges(std::vector<std::array<int16_t, 2>> &out, int families)
    {
        std::vector<int16_t> flat;
        // For example, 3 families give 8 int16 values, which become 4 pairs.
        if (!array(flat, 2 * (families + 1), "FamilyRange"))
            return false;
        out.resize(static_cast<size_t>(families + 1));
        for (size_t r = 0; r < out.size(); ++r)
            out[r] = {flat[2 * r], flat[2 * r + 1]};
        return true;
    }

    // A block of n records of 19 bytes followed by 17 x n filler bytes. With
    // `out` null (the spare list) the names are read past and not kept.
    template <typename Names> bool nameBlock(Names *out, int n, NameList list, const char *field)
    {
        // The whole block (records plus filler) is checked up front, so neither part can run past
        // the end.
        if (!needs(NameBlockSizePerName * n, field))
            return false;
        Scratch scratch;
        // `records` may point into `scratch`, so it is decoded before this function returns.
        const char *records = block(NameRecordSize * n, scratch, field);
        if (!records)
            return false;
        if (out)
            decodeNames(*out, records, n, list);
        // The filler comes after all the records: 17 bytes per name.
        return skip((NameBlockSizePerName - NameRecordSize) * n, field);
    }

    static void decodeNames(std::vector<QString> &out, const char *records, int n, NameList list)
    {
        NameShiftKey key(list);
        out.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            const char *record = records + NameRecordSize * i;
            // A record's first byte gives its length, and its characters start at byte 1.
            // key.next() advances once per name, so each name's key depends on its place in the
            // list.
            out.push_back(decodeShiftedName(record + 1, shortNameRecordLength(record), key.next()));
        }
    }

    // Into one block sized first, so that thousands of names cost two
    // allocations, not one each.
    static void decodeNames(NamePool &out, const char *records, int n, NameList list)
    {
        // The lengths come from the same shortNameRecordLength that decodeShiftedNames uses, so
        // the space reserved and the characters written agree.
        char16_t *dst = out.appendForOverwrite(static_cast<size_t>(n), [records](size_t i) {
            return shortNameRecordLength(records + NameRecordSize * qint64(i));
        });
        decodeShiftedNames(records, NameRecordSize, n, list, dst);
    }

    // int16 length, then that many 16-bit units; a length of 0 or less is empty.
    bool wideText(std::vector<uint16_t> &units, const QString &field)
    {
        int16_t length = 0;
        if (!int16(length, field))
            return false;
        units.clear();
        // A length of zero or below leaves `units` empty and reads nothing more, without being
        // treated as an error.
        return length <= 0 || array(units, length, field);
    }

    bool columns(std::vector<QString> &names, std::vector<std::vector<double>> &losses, int years,
                 ColumnTable table, const QString &prefix, const char *kind)
    {
        const QString countField = prefix + QLatin1String(kind) + QLatin1String("ColCount");
        const QString nameField = prefix + QLatin1String(kind) + QLatin1String("ColName");
        const QString lossField = prefix + QLatin1String(kind) + QLatin1String("Loss");
        int count = 0;
        // Every name takes at least its 2-byte length, so an impossible count fails before
        // anything is reserved.
        if (!count16(count, countField, Minimum::One) || !needs(2 * qint64(count), nameField))
            return false;
        names.reserve(static_cast<size_t>(count));
        std::vector<uint16_t> units;
        for (int i = 0; i < count; ++i) {
            if (!wideText(units, nameField))
                return false;
            names.push_back(decodeColumnName(units, table));
        }
        // The whole loss table is checked at once: one row per year, count values per row, 8 bytes
        // each.
        if (!needs(qint64(years) * count * 8, lossField))
            return false;
        losses.resize(static_cast<size_t>(years));
        for (auto &row : losses)
            if (!array(row, count, lossField))
                return false;
        return true;
    }

    bool annex(Annex &x, int a)
    {
        // Every field name carries this prefix, so an error names its annex, for example
        // "Annexes[2].SoilColCount".
        const QString prefix = QStringLiteral("Annexes[%1].").arg(a);
        std::vector<uint16_t> units;
        if (!wideText(units, prefix + QLatin1String("AnnexName")))
            return false;
        x.AnnexName = decodeAnnexName(units);
        int years = 0;
        if (!count16(years, prefix + QLatin1String("AnnexYearCount"), Minimum::One) ||
            !array(x.AnnexYear, years, prefix + QLatin1String("AnnexYear")))
            return false;
        // The three column tables follow in the order Atmos, Soil, Water, and all have one row per
        // annex year.
        return columns(x.AtmosColName, x.AtmosLoss, years, ColumnTable::Atmos, prefix, "Atmos") &&
               columns(x.SoilColName, x.SoilLoss, years, ColumnTable::Soil, prefix, "Soil") &&
               columns(x.WaterColName, x.WaterLoss, years, ColumnTable::Water, prefix, "Water");
    }

    ByteSource &src_;
    QString why_;
};

std::optional<Catalogue> readFrom(ByteSource &src, QString *why)
{
    Catalogue c;
    Reader reader(src);
    QString reason;
    // bad_alloc from any resize or reserve is turned into a reason instead of escaping the caller.
    try {
        if (!reader.readAll(c))
            reason = reader.why();
    } catch (const std::bad_alloc &) {
        reason = QStringLiteral("memory for a list cannot be obtained");
    }
    if (reason.isEmpty()) {
        // The damage check runs only on a catalogue that parsed without error.
        if (const auto d = findCatalogueDamage(c))
            reason = d->field + QLatin1String(": ") + d->reason;
    }
    if (!reason.isEmpty()) {
        // `why` is written only on failure, and only when it is not null.
        if (why)
            *why = reason;
        return std::nullopt;
    }
    // Derived values are computed only for a catalogue that passed every check.
    c.deriveLoadedValues();
    return c;
}

} // namespace

std::optional<Catalogue> readCatalogue(const QByteArray &bytes, QString *why)
{
    MemorySource src(bytes);
    return readFrom(src, why);
}

std::optional<Catalogue> readCatalogueFile(const QString &path, QString *why)
{
    // Opening a FIFO for reading waits for a writer, for ever if none comes:
    // only a regular file (or a link to one) is opened at all.
    if (!QFileInfo(path).isFile()) {
        if (why)
            *why = QStringLiteral("%1 is not a regular file").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("cannot open %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // A device that opens but is sequential is rejected too, since FileSource relies on the file's
    // size, position and seek.
    if (file.isSequential()) {
        if (why)
            *why = QStringLiteral("%1 is not a regular file").arg(path);
        return std::nullopt;
    }
    FileSource src(file);
    return readFrom(src, why);
}

} // namespace pc
