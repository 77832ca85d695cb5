#include "output/json_depth.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <vector>

namespace pc {

int jsonNestingDepth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit)
                    return deepest;
            }
            break;
        case ']':
        case '}':
            if (depth > 0)
                --depth;
            break;
        default:
            break;
        }
    }
    return deepest;
}

std::optional<std::string> firstDuplicateKey(std::string_view text)
{
    using Json = nlohmann::json;
    // One entry per open object or array, by depth: the keys met so far (an
    // array meets none), the last of them, and the key it stands under. The
    // parser reports every start and every key with its depth, but the ends
    // only of what it keeps, so the depth alone tells which level is open.
    struct Level
    {
        std::set<std::string> keys;
        std::string current;
        std::string name;
    };
    std::vector<Level> open;
    std::optional<std::string> found;
    const Json::parser_callback_t look = [&](int depth, Json::parse_event_t event, Json &parsed) {
        const auto level = static_cast<size_t>(std::max(depth, 0));
        if (event == Json::parse_event_t::object_start ||
            event == Json::parse_event_t::array_start) {
            open.resize(level);
            open.push_back({{}, {}, level > 0 ? open[level - 1].current : std::string()});
        } else if (event == Json::parse_event_t::key && level > 0 && !found) {
            open.resize(level);
            Level &object = open.back();
            object.current = parsed.get<std::string>();
            if (!object.keys.insert(object.current).second) {
                std::string path;
                for (const Level &l : open)
                    if (!l.name.empty())
                        path += l.name + '.';
                found = path + object.current;
            }
        }
        return true;
    };
    const Json document = Json::parse(text.begin(), text.end(), look, false);
    return document.is_discarded() ? std::nullopt : found;
}

} // namespace pc
