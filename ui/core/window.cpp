#include "ui/core/window.h"

#include "common/text.h"
#include "platform/os/log.h"

namespace {

const Logger WindowDebug("[CWindowBase] ", "BB_DEBUG_DRAW");

constexpr size_t kLongestName = 127;

struct KindNames {
    const char *word, *title;
};
constexpr KindNames kKindNames[kGuiComponentKinds] = {
    {"rect", "Rect"}, {"str", "String"}, {"img", "Image"}, {"btn", "Button"}, {"bgbtn", "BGButton"}};

constexpr GuiComponentKind kHitOrder[] = {GUI_COMPONENT_RECT, GUI_COMPONENT_STR, GUI_COMPONENT_IMG, GUI_COMPONENT_BTN,
                                          GUI_COMPONENT_BGBTN};
constexpr GuiComponentKind kDrawOrder[] = {GUI_COMPONENT_RECT, GUI_COMPONENT_IMG, GUI_COMPONENT_BTN,
                                           GUI_COMPONENT_BGBTN, GUI_COMPONENT_STR};

bool IsKind(GuiComponentKind kind) { return kind >= 0 && kind < kGuiComponentKinds; }

// What every kind of component has.
struct Head {
    int id;
    GuiRect area;
    int event;
};

Head HeadOf(const GuiComponent& component) {
    return std::visit([](const auto& record) { return Head{record.id, record.area, record.event}; }, component);
}

template <class Record>
void LogRecord(const Record& record) {
    const auto [x, y, width, height] = record.area;
    if constexpr (requires { record.background; })
        WindowDebug(kLogDebug, "Info1 id:%d, bgix:%d, bgiy:%d, bgiw:%d, bgih:%d, nbgi:%d, fbgi:%d, e:%d\n", record.id,
                    x, y, width, height, record.background.normal, record.background.focus, record.event);
    else
        WindowDebug(kLogDebug, "%s id:%d, x:%d, y:%d, w:%d, h:%d, ncolor:%d, fcolor:%d, e:%d\n",
                    std::is_same_v<Record, GUI_RECT_COMPONENT> ? "Info" : "Info1", record.id, x, y, width, height,
                    record.color.normal, record.color.focus, record.event);

    if constexpr (requires { record.imageAt; })
        WindowDebug(kLogDebug, "Info2 ix:%d, iy:%d, ni:%d, fi:%d\n", record.imageAt.x, record.imageAt.y,
                    record.image.normal, record.image.focus);
    else if constexpr (requires { record.image; })
        WindowDebug(kLogDebug, "Info2 ix:%d, iy:%d, ni:%d, fi:%d\n", x, y, record.image.normal, record.image.focus);

    if constexpr (requires { record.label; }) {
        std::string heading = "Info2";
        if constexpr (requires { record.labelArea; })
            heading = Format("Info3 sx:%d, sy:%d, sw:%d, sh:%d,", record.labelArea.x, record.labelArea.y,
                             record.labelArea.width, record.labelArea.height);
        const GuiLabel& label = record.label;
        WindowDebug(kLogDebug, "%s va:%d, ha:%d, fs:%d, ngc:%d, ffc:%d, ns:%d, fs:%d\n", heading.c_str(),
                    label.vertical, label.horizontal, label.fontSize, label.color.normal, label.color.focus,
                    label.text.normal, label.text.focus);
    }
}

void LogMatrix(const GUI_KEY_MATRIX& matrix) {
    const auto field = [](const char* name, int value) { WindowDebug(kLogDebug, "%-17s: %x\n", name, value); };
    field("arrayType", matrix.arrayType);
    field("arrayVSize", matrix.Rows());
    field("arrayHSize", matrix.Columns());
    WindowDebug(kLogDebug, "%s       : \n",
                matrix.arrayType == GUI_ARRAY_VERTICAL     ? "vComponent"
                : matrix.arrayType == GUI_ARRAY_HORIZONTAL ? "hComponent"
                                                           : "matrixComponent");
    const auto cellText = [](const GuiCell& cell) { return Format("%x[%x], ", cell.kind, cell.index); };
    if (matrix.arrayType == GUI_ARRAY_VERTICAL) {
        std::string column;
        for (const auto& row : matrix.cells)
            column += row.empty() ? cellText({}) : cellText(row.front());
        WindowDebug(kLogDebug, "%s\n", column.c_str());
    } else {
        const std::span<const std::vector<GuiCell>> rows(matrix.cells);
        const bool oneRow = matrix.arrayType == GUI_ARRAY_HORIZONTAL;
        for (const auto& row : oneRow ? rows.first(std::min<size_t>(rows.size(), 1)) : rows) {
            std::string text;
            for (const GuiCell& cell : row)
                text += cellText(cell);
            WindowDebug(kLogDebug, "%s\n", text.c_str());
        }
    }
    field("enableKeys", matrix.enableKeys);
    field("upKeys", matrix.upKeys);
    field("downKeys", matrix.downKeys);
    field("leftKeys", matrix.leftKeys);
    field("rightKeys", matrix.rightKeys);
    field("enterKeys", matrix.enterKeys);
    field("currentVComponent", matrix.currentVComponent);
    field("currentHComponent", matrix.currentHComponent);
}

}  // namespace

CWindowBase::CWindowBase(std::string_view name, const GuiRect& rect, const std::vector<GuiComponent>& components,
                         GuiKeyCallback keys)
    : m_name(name.substr(0, kLongestName)), m_rect(rect), m_keyMatrix{.callback = std::move(keys)} {
    WindowDebug(kLogInfo, "%s, ID:0, Dbg:%d, x:%d, y:%d, width:%d, height:%d\n", m_name.c_str(), WindowDebug.level(),
                rect.x, rect.y, rect.width, rect.height);
    WindowDebug(kLogInfo, "%s Init\n", m_name.c_str());
    for (const GuiComponent& component : components)
        AddComponent(component);
}

CWindowBase::~CWindowBase() {
    WindowDebug(kLogInfo, "~%s\n", m_name.c_str());
    WindowDebug(kLogInfo, "%s Exit\n", m_name.c_str());
}

int CWindowBase::AddComponent(GuiComponent component) {
    const int kind = static_cast<int>(component.index());
    const int index = static_cast<int>(m_components[kind].size());
    if (index == kMaxComponents) {
        WindowDebug(kLogError, "%s : Component overflow %d\n", m_name.c_str(), kind);
        return -1;
    }
    if (WindowDebug.Prints(kLogDebug)) {
        WindowDebug(kLogDebug, "%s add - %d\n", kKindNames[kind].title, index + 1);
        std::visit([](const auto& record) { LogRecord(record); }, component);
    }
    m_components[kind].push_back(std::move(component));
    return index;
}

GuiComponent* CWindowBase::Find(GuiCell cell) {
    if (!IsKind(cell.kind) || cell.index < 0 || cell.index >= std::ssize(m_components[cell.kind]))
        return nullptr;
    return &m_components[cell.kind][cell.index];
}

bool CWindowBase::CheckKind(GuiComponentKind kind, const char* operation) const {
    if (!IsKind(kind))
        WindowDebug(kLogError, "%s : %s type error %d\n", m_name.c_str(), operation, kind);
    return IsKind(kind);
}

void CWindowBase::DrawAll(bool update) {
    const std::optional<GuiCell> focus = m_keyMatrix.Focus();
    for (const GuiComponentKind kind : kDrawOrder)
        for (int index = 0; index < std::ssize(m_components[kind]); ++index)
            DrawComponent(kind, index, focus == GuiCell{kind, index} ? GUI_STATE_SELECTED : GUI_STATE_NORMAL, false);
    if (update)
        UpdateArea();
}

void CWindowBase::UpdateArea() const {
    if (m_rect.width < 1 || m_rect.height < 1)
        return WindowDebug(kLogError, "%s : There is no update area\n", m_name.c_str());
    GuiUpdateRect(m_rect);
}

void CWindowBase::DrawComponent(GuiComponentKind kind, int index, GuiDrawState state, bool update) {
    if (GuiComponent* component = Find({kind, index}))
        GuiDrawComponent(*component, state, update);
    else if (CheckKind(kind, "DrawComponent"))
        WindowDebug(kLogError, "%s : %s DrawComponent id overflow - %d/%zu\n", m_name.c_str(), kKindNames[kind].word,
                    index, m_components[kind].size());
}

void CWindowBase::DrawComponentKind(GuiComponentKind kind, bool update) {
    if (!CheckKind(kind, "DrawComponent"))
        return;
    for (GuiComponent& component : m_components[kind])
        GuiDrawComponent(component, GUI_STATE_NORMAL, false);
    if (update)
        UpdateArea();
}

void CWindowBase::Redraw(GuiComponentKind kind, int id, GuiDrawState state) {
    if (!CheckKind(kind, "Update"))
        return;
    for (GuiComponent& component : m_components[kind])
        if (HeadOf(component).id == id)
            return GuiDrawComponent(component, state, true);
}

int CWindowBase::Highlight(GuiCell cell, GuiDrawState state) {
    GuiComponent* component = Find(cell);
    if (!component)
        return 0;
    GuiDrawComponent(*component, state, true);
    return HeadOf(*component).event;
}

void CWindowBase::SetKeyMatrix(GUI_KEY_MATRIX matrix) {
    for (auto& row : matrix.cells)
        std::ranges::replace_if(
            row, [this](GuiCell cell) { return !Find(cell); }, GuiCell{});
    if (WindowDebug.Prints(kLogDebug))
        LogMatrix(matrix);
    m_keyMatrix = std::move(matrix);
}

int CWindowBase::onKeyEvent(const GuiKeyEvent& event) {
    GUI_KEY_MATRIX& matrix = m_keyMatrix;
    WindowDebug(kLogDebug, "onKeyEvent key:%x\n", event.key);
    if (matrix.callback)
        return matrix.callback(event);
    if (!matrix.IsUsable()) {
        WindowDebug(kLogError, "onKeyEvent array error. type:%d, hsize:%d, vsize:%d\n", matrix.arrayType,
                    matrix.Columns(), matrix.Rows());
        return 0;
    }
    if (!(event.key & matrix.enableKeys)) {
        WindowDebug(kLogDebug, "disable key:%x/%x\n", event.key, matrix.enableKeys);
        return 0;
    }

    const GuiCell focus = matrix.Focus().value_or(GuiCell{});
    if (const auto move = matrix.MoveOf(event.key)) {
        if (matrix.Move(*move)) {
            Highlight(focus, GUI_STATE_NORMAL);
            Highlight(*matrix.Focus(), GUI_STATE_SELECTED);
        }
        return 0;
    }
    if (event.key & matrix.enterKeys)
        return Highlight(focus, GUI_STATE_ENTERED);
    WindowDebug(kLogDebug, "invalid key:%x/%x\n", event.key, matrix.enableKeys);
    return 0;
}

int CWindowBase::HitTest(const GuiMouseEvent& event) {
    const bool inWindow = GuiRectContains(m_rect, event.x, event.y);
    for (const GuiComponentKind kind : kHitOrder) {
        for (int index = 0; inWindow && index < std::ssize(m_components[kind]); ++index) {
            const auto [id, area, answer] = HeadOf(m_components[kind][index]);
            WindowDebug(kLogDebug, "%d %s - event:%d,x:%d,y:%d,w:%d,h:%d(%d,%d)\n", index, kKindNames[kind].word,
                        answer, area.x, area.y, area.width, area.height, event.x, event.y);
            if (answer <= 0 || !GuiRectContains(area, event.x, event.y))
                continue;
            WindowDebug(kLogDebug, "%d found object\n", index);

            const GuiCell cell{kind, index};
            if (!event.IsPress() && cell != m_hit)
                continue;
            const GuiDrawState state = event.IsPress() ? GUI_STATE_PRESSED : GUI_STATE_RELEASED;
            m_hit = event.IsPress() ? cell : GuiCell{};
            WindowDebug(kLogDebug, "%d hit - %d\n", index, state);
            return Highlight(cell, state);
        }
    }
    return event.IsRelease() && m_hit.kind != GUI_COMPONENT_NONE && m_hit.index >= 0 ? OutOfFocus() : 0;
}

int CWindowBase::OutOfFocus() {
    const GuiCell hit = std::exchange(m_hit, {});
    if (!IsKind(hit.kind))
        WindowDebug(kLogError, "%s : OutOfFocus type error %d %d\n", m_name.c_str(), hit.kind, hit.index);
    const GuiComponent* component = Find(hit);
    return component && HeadOf(*component).id > 0 ? Highlight(hit, GUI_STATE_OUT_OF_FOCUS) : 0;
}

void CWindowBase::SetHitComponent(GuiCell hit) {
    m_hit = hit;
    WindowDebug(kLogError, "SetHitComponent. hitType:%d, hitComponent:%d\n", hit.kind, hit.index);
}
