#pragma once
// A guard for the JSON files the program takes in (designs, catalogue
// sources): the JSON parser recurses once per level of nesting, so a file of
// a few hundred kilobytes of brackets would end the program on its stack
// before any check of its content could refuse it. A key written twice in
// one object would silently take its last value: a file edited by hand that
// says two things is refused instead of read as one of them.

#include <optional>
#include <string>
#include <string_view>

namespace pc {

// The deepest nesting of arrays and objects in `text`, counted no further
// than `limit` + 1; brackets inside strings do not count.
int jsonNestingDepth(std::string_view text, int limit);

// Far deeper than any file the program writes, far shallower than the stack.
inline constexpr int MaxJsonNesting = 64;

// The first key that appears twice in one object of `text`, as the dotted
// path of keys down to it ("actions.moment"; array elements add no name);
// nothing when every key is single or `text` is no JSON document. Check the
// nesting first: this parses the whole text.
std::optional<std::string> firstDuplicateKey(std::string_view text);

} // namespace pc
