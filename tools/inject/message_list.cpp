#include "tools/inject/message_list.h"

#include "common/text.h"
#include "tools/inject/injector.h"

namespace {

using Parameters = std::vector<std::byte>;

constexpr int32_t kNoType = -1;
constexpr int32_t kIdsPerType = 1000;
constexpr size_t kPayloadOffset = offsetof(IPCMessage, data);
constexpr size_t kPayloadRoom = sizeof(IPCMessage) - kPayloadOffset;

// <ipc_1003> sends any id by its number.
constexpr size_t kNumberPrefixLength = 4;

// These have no name here.
constexpr IpcId kNamelessIds[] = {
    IPC_MSG_ID_DASHHUB_VIRTUAL_KEY,
    IPC_MSG_ID_DASHHUB_BATTERY_ACC_OUT,
    IPC_MSG_ID_DASHHUB_OVERWRITE_SET_PARK_OFF,
    IPC_MSG_ID_DASHHUB_QUICK_STOP_RECORD,
    IPC_MSG_ID_DASHVIEW_PARK_EVENT_OPTION_SENSOR_POPUP,
    IPC_MSG_ID_DASHVIEW_SYNC,
    IPC_MSG_ID_DASHVIEW_SKIP_BOOT_LOADING_POPUP,
    IPC_MSG_ID_DASHCAPTURE_ENCODING_PARK_INF_START,
    IPC_MSG_ID_DASHCAPTURE_RECODING_SAVE_STOP,
    IPC_MSG_ID_DASHCAPTURE_RECODING_SAVE_START,
    IPC_MSG_ID_DASHCAPTURE_DELETE_FILE,
    IPC_MSG_ID_DASHCAPTURE_REQUEST_FILE_DATA,
};

template <class Value>
std::optional<Value> Ask(const XmlElement& element, tinyxml2::XMLError (XmlElement::*query)(Value*) const) {
    Value value;
    return (element.*query)(&value) == tinyxml2::XML_SUCCESS ? std::optional(value) : std::nullopt;
}

template <auto query, class Packed>
bool PackNumber(const XmlElement& element, Parameters& into) {
    const auto value = Ask(element, query);
    if (!value)
        return false;
    std::ranges::copy(BytesOf(static_cast<Packed>(*value)), std::back_inserter(into));
    return true;
}

bool PackText(const XmlElement& element, Parameters& into) {
    const char* text = element.GetText();
    if (text)
        std::ranges::copy(std::as_bytes(std::span(text, std::strlen(text) + 1)), std::back_inserter(into));
    return text;
}

struct ParameterType {
    std::string_view name;
    bool (*pack)(const XmlElement&, Parameters&);
};
constexpr ParameterType kParameterTypes[] = {
    {"char", PackNumber<&XmlElement::QueryIntText, int8_t>},
    {"unsigned_char", PackNumber<&XmlElement::QueryUnsignedText, uint8_t>},
    {"short", PackNumber<&XmlElement::QueryIntText, int16_t>},
    {"unsigned_short", PackNumber<&XmlElement::QueryUnsignedText, uint16_t>},
    {"int", PackNumber<&XmlElement::QueryIntText, int32_t>},
    {"unsigned_int", PackNumber<&XmlElement::QueryUnsignedText, uint32_t>},
    {"long", PackNumber<&XmlElement::QueryIntText, int32_t>},
    {"long_long", PackNumber<&XmlElement::QueryInt64Text, int64_t>},
    {"unsigned_long_long", PackNumber<&XmlElement::QueryUnsigned64Text, uint64_t>},
    {"bool", PackNumber<&XmlElement::QueryBoolText, uint8_t>},
    {"float", PackNumber<&XmlElement::QueryFloatText, float>},
    {"double", PackNumber<&XmlElement::QueryDoubleText, double>},
    {"string", PackText},
};

bool GetIpcData(const XmlElement& message, Parameters& parameters) {
    int position = 0;
    for (const XmlElement* child = message.FirstChildElement(); child;
         child = child->NextSiblingElement(), ++position) {
        const auto* type = std::ranges::find(kParameterTypes, child->Name(), &ParameterType::name);
        const bool packed = type == std::end(kParameterTypes) || type->pack(*child, parameters);
        if (!packed || parameters.size() > kPayloadRoom) {
            LOG_ERROR("Wrond data input!!(dataCount(%d)", position);
            return false;
        }
    }
    return true;
}

std::optional<int32_t> GetIpcCommand(const std::string& name) {
    for (const IpcName& entry : IpcIdNames())
        if (name == entry.name && std::ranges::count(kNamelessIds, entry.value) == 0)
            return entry.value;
    LOG_ERROR("Can't find commandName(%s)", name.c_str());
    return std::nullopt;
}

int32_t GetIpcType(int32_t id) {
    return id >= IPC_MSG_TYPE_DASHHUB && id <= IPC_MSG_TYPE_CONNECT ? id - id % kIdsPerType : kNoType;
}

const char* TypeName(int32_t type) {
    const auto found = std::ranges::find(IpcTypeNames(), type, &IpcName::value);
    return found != IpcTypeNames().end() ? found->name : "";
}

void ReadXml(const XmlElement& element, IpcTestList& list) {
    const std::string name = element.Name();
    auto id = GetIpcCommand(name);
    if (!id)
        id = ParseInt(name.substr(std::min(kNumberPrefixLength, name.size())));

    if (Parameters parameters; !id)
        LOG_ERROR("Can't convert to command! so it's skipped.");
    else if (!GetIpcData(element, parameters))
        LOG_ERROR("GetIpcData is failed!! so it's skipped.");
    else
        list.push_back({*id, name, GetIpcType(*id), TypeName(GetIpcType(*id)), std::move(parameters)});
}

}  // namespace

IPCMessage IpcTestMessage::Raw() const {
    IPCMessage message{.type = type, .id = id, .size = static_cast<int32_t>(parameters.size())};
    std::ranges::copy(parameters, reinterpret_cast<std::byte*>(&message) + kPayloadOffset);
    return message;
}

bool ReadXml(const std::string& path, IpcTestList& list) {
    return ReadXml(
        path,
        Format("can't find file(%s) or grammatical errors. please check the file(%s)", path.c_str(), path.c_str()),
        [&](const XmlElement& element) { ReadXml(element, list); });
}
