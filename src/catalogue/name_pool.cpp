/*
 * NamePool keeps every name in one char16_t block, chars_, and keeps in ends_ the offset where
 * each name ends, so name i runs from the previous end to its own end. Both constructors,
 * push_back and set add names through appendForOverwrite. It checks that the new end fits in 32
 * bits, makes room in ends_, grows chars_ and returns where the caller writes the characters.
 * pop_back and clear only shrink the two vectors. set rebuilds the whole pool.
 */
#include "catalogue/name_pool.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <stdexcept>

namespace pc {

NamePool::NamePool(std::initializer_list<QString> names)
{
    for (const QString &n : names)
        push_back(n);
}

NamePool::NamePool(const std::vector<QString> &names)
{
    // The characters are summed first so that one reserve sizes the block for every push that
    // follows.
    size_t chars = 0;
    for (const QString &n : names)
        chars += static_cast<size_t>(n.size());
    reserve(names.size(), chars);
    for (const QString &n : names)
        push_back(n);
}

const QString NamePool::at(size_t i) const
{
    if (i >= size())
        throw std::out_of_range("a name past the end of the list");
    return (*this)[i];
}

void NamePool::push_back(QStringView name)
{
    // The name may be a view of this list, whose block the append can move.
    const char16_t *from = name.utf16();
    // std::less_equal gives a total order even on pointers into different arrays, where a plain <=
    // between them is unspecified.
    const std::less_equal<const char16_t *> notAfter;
    const bool inside = !chars_.empty() && notAfter(chars_.data(), from) &&
                        notAfter(from, chars_.data() + chars_.size());
    if (inside) {
        // The offset is taken before the append, because resizing chars_ can move the block and
        // leave `from` pointing at freed memory.
        const size_t offset = static_cast<size_t>(from - chars_.data());
        char16_t *to = appendForOverwrite(static_cast<size_t>(name.size()));
        std::copy_n(chars_.data() + offset, name.size(), to);
        return;
    }
    std::copy_n(from, name.size(), appendForOverwrite(static_cast<size_t>(name.size())));
}

void NamePool::pop_back()
{
    ends_.pop_back();
    // chars_ is cut back to the end of the name that is now last, or to 0 when no name remains.
    chars_.resize(ends_.empty() ? 0 : ends_.back());
}

void NamePool::set(size_t i, QStringView name)
{
    std::vector<QString> names = toVector();
    // at() throws std::out_of_range for a bad index before anything changes, so the pool stays as
    // it was; the rebuild costs all the characters held.
    names.at(i) = name.toString();
    *this = NamePool(names);
}

void NamePool::clear()
{
    chars_.clear();
    ends_.clear();
}

void NamePool::reserve(size_t names, size_t chars)
{
    // Both counts add to what is already held, so this is room beyond the current contents.
    ends_.reserve(ends_.size() + names);
    chars_.reserve(chars_.size() + chars);
}

char16_t *NamePool::appendForOverwrite(size_t length)
{
    const size_t begin = chars_.size();
    // Each step that may throw or reallocate comes before the end is pushed, so the push cannot
    // fail and a throw leaves the pool's size unchanged.
    checkedEnd(begin + length);
    roomForEnds(1);
    chars_.resize(begin + length);
    ends_.push_back(static_cast<uint32_t>(chars_.size()));
    return chars_.data() + begin;
}

void NamePool::roomForEnds(size_t more)
{
    // With 10 ends held at capacity 10, adding 1 reserves 20 rather than 11, so single appends
    // stay amortised constant.
    if (ends_.capacity() - ends_.size() < more)
        ends_.reserve(std::max(ends_.size() + more, 2 * ends_.size()));
}

void NamePool::checkedEnd(size_t end)
{
    if (end > std::numeric_limits<uint32_t>::max())
        throw std::length_error("names longer than a list of names holds");
}

std::vector<QString> NamePool::toVector() const
{
    std::vector<QString> out;
    out.reserve(size());
    for (size_t i = 0; i < size(); ++i)
        out.push_back((*this)[i]);
    return out;
}

} // namespace pc
