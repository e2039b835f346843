#include "tools/inject/key_list.h"

#include <cctype>

#include "common/keys.h"
#include "common/text.h"
#include "tools/inject/injector.h"

namespace {

constexpr char kAssign[] = "assign";

struct KeyName {
    KeyValue value;
    std::string_view name;
};

// clang-format off
#define KEY(name) {KEY_VALUE_##name, "KEY_VALUE_" #name}
constexpr KeyName kKeyNames[] = {
    KEY(NONE), KEY(POWER), KEY(MANUAL), KEY(PARK), KEY(MIC_SPEAKER), KEY(WIFI), KEY(INIT), KEY(ORVANTIS_START),
    KEY(CH), KEY(CH_LONG), KEY(MODE), KEY(MODE_LONG), KEY(MENU), KEY(MENU_LONG), KEY(REC), KEY(REC_LONG),
    KEY(EVT), KEY(EVT_LONG), KEY(ORVANTIS_END), KEY(MAX),
};
#undef KEY
// clang-format on

std::optional<int32_t> KeyValueOf(const XmlElement& element) {
    const char* name = element.Name();
    if (const auto* key = std::ranges::find(kKeyNames, name, &KeyName::name); key != std::end(kKeyNames))
        return key->value;
    LOG_ERROR("Can't find keyName(%s)", name);

    if (int value; element.QueryIntText(&value) == tinyxml2::XML_SUCCESS)
        return value;
    LOG_ERROR("Can't convert to key(%s)! so it's skipped.", name);
    return std::nullopt;
}

std::optional<unsigned char> CharacterOf(const XmlElement& element) {
    const char* text = element.Attribute(kAssign);
    if (!text)
        LOG_ERROR("Attribute(%s) is not set. so \"%s\" is skipped.", kAssign, element.Name());
    else if (std::strlen(text) != 1)
        LOG_ERROR("%s have to be set by only one charractor(your value(%s)). so \"%s\" is skipped.", kAssign, text,
                  element.Name());
    else if (const unsigned char character = text[0]; std::isdigit(character))
        LOG_ERROR("Assign value(%s) have to be char! so it's skipped.", text);
    else
        return std::tolower(character);
    return std::nullopt;
}

}  // namespace

bool ReadXml(const std::string& path, VirtualKeyList& list) {
    return ReadXml(path, Format("can't find file(%s) or grammatical errors.", path.c_str()),
                   [&](const XmlElement& element) {
                       if (const auto value = KeyValueOf(element))
                           if (const auto character = CharacterOf(element))
                               list.push_back({*value, element.Name(), *character});
                   });
}
