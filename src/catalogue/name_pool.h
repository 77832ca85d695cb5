#pragma once
// Many short names in one block of characters. A catalogue holds thousands
// of section names; kept as one QString each they cost one allocation per
// name at every load and one release when the catalogue goes, more than
// reading all the tables of the file. Here they are one block and a list of
// where each ends. A name is read in place as a view, or copied out.

#include "catalogue/flat_table.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

namespace pc {

class NamePool
{
public:
    // Walks the names as copies, so that `for (const QString &n : pool)` reads
    // as it does over a list of strings.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;

        const_iterator(const NamePool *pool, size_t i) : pool_(pool), i_(i) {}
        QString operator*() const { return (*pool_)[i_]; }
        const_iterator &operator++()
        {
            ++i_;
            return *this;
        }
        bool operator==(const const_iterator &o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator &o) const { return i_ != o.i_; }

    private:
        const NamePool *pool_;
        size_t i_;
    };

    NamePool() = default;
    NamePool(std::initializer_list<QString> names);
    // A catalogue built in code (tests, the source compiler) gives a list.
    NamePool(const std::vector<QString> &names); // NOLINT(google-explicit-constructor)

    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }

    // Name i in place; valid until the pool changes. i must be below size().
    QStringView view(size_t i) const
    {
        const uint32_t begin = i == 0 ? 0 : ends_[i - 1];
        return QStringView(chars_.data() + begin, qsizetype(ends_[i] - begin));
    }
    // A copy of name i. Const, so that assigning to it does not compile
    // where the pool cannot be written through the result; use set().
    const QString operator[](size_t i) const { return view(i).toString(); }
    // As [], and throws std::out_of_range past the end.
    const QString at(size_t i) const;

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(QStringView name);
    void pop_back();
    void set(size_t i, QStringView name);
    void clear();

    // Room for `names` more names of `chars` characters in all.
    void reserve(size_t names, size_t chars);
    // Adds a name of `length` characters and gives where to write them; the
    // characters are unwritten until the caller writes them.
    char16_t *appendForOverwrite(size_t length);
    // Adds `names` names, name i of lengthOf(i) characters, one after the
    // other, and gives where the first begins; the characters are unwritten.
    template <typename LengthOf> char16_t *appendForOverwrite(size_t names, LengthOf lengthOf)
    {
        const size_t begin = chars_.size();
        size_t end = begin;
        for (size_t i = 0; i < names; ++i)
            end += static_cast<size_t>(lengthOf(i));
        // Everything that may throw comes before the first end is added, so
        // that a failure leaves the list as it was.
        checkedEnd(end);
        roomForEnds(names);
        chars_.resize(end);
        for (size_t i = 0, at = begin; i < names; ++i) {
            at += static_cast<size_t>(lengthOf(i));
            ends_.push_back(static_cast<uint32_t>(at));
        }
        return chars_.data() + begin;
    }

    std::vector<QString> toVector() const;

    friend bool operator==(const NamePool &a, const NamePool &b)
    {
        return a.ends_ == b.ends_ && a.chars_ == b.chars_;
    }
    friend bool operator!=(const NamePool &a, const NamePool &b) { return !(a == b); }

private:
    // Throws std::length_error where an end would not fit its 32 bits.
    static void checkedEnd(size_t end);
    // Room for `more` ends, growing the list geometrically as push_back would.
    void roomForEnds(size_t more);

    std::vector<char16_t, DefaultInitAllocator<char16_t>> chars_;
    std::vector<uint32_t> ends_; // where name i ends in chars_; name i begins where i - 1 ends
};

} // namespace pc
