#pragma once

#include <array>

#include "ui/core/key_matrix.h"

// An area of the screen with its components, their key focus and the touch that holds one of them. A screen owns it
// and uses it on the screens' thread.
class CWindowBase {
public:
    static constexpr int kMaxComponents = 50;  // of each kind

    CWindowBase(std::string_view name, const GuiRect& rect, const std::vector<GuiComponent>& components = {},
                GuiKeyCallback keys = {});
    ~CWindowBase();
    CWindowBase(const CWindowBase&) = delete;
    CWindowBase& operator=(const CWindowBase&) = delete;

    const GuiRect& rect() const { return m_rect; }

    // Its index among those of its kind; -1 when there is no room.
    int AddComponent(GuiComponent component);

    // Rectangles, pictures, buttons and then strings, each kind in the order in which it was added.
    void DrawAll(bool update);
    void UpdateArea() const;

    // DrawAll(), and UpdateArea().
    void Show() { DrawAll(true); }

    void DrawComponent(GuiComponentKind kind, int index, GuiDrawState state, bool update);
    void DrawComponentKind(GuiComponentKind kind, bool update);
    void DrawImg(int index, GuiDrawState state, bool update) { DrawComponent(GUI_COMPONENT_IMG, index, state, update); }

    // Redraws and shows the first component of the kind that has the id.
    void Update(GuiComponentKind kind, int id) { Redraw(kind, id, GUI_STATE_NORMAL); }
    void UpdateSelect(GuiComponentKind kind, int id) { Redraw(kind, id, GUI_STATE_SELECTED); }

    void SetKeyMatrix(GUI_KEY_MATRIX matrix);

    // What the key callback answers, or the event of the component that an enter key chose; otherwise 0.
    int onKeyEvent(const GuiKeyEvent& event);

    // The event of the component that is pressed, both at the press and, wherever it happens, at the release;
    // otherwise 0.
    int HitTest(const GuiMouseEvent& event);

    // To carry a press over to a window that replaces this one.
    GuiCell GetHitComponent() const { return m_hit; }
    void SetHitComponent(GuiCell hit);

private:
    // Null when there is no such component.
    GuiComponent* Find(GuiCell cell);
    bool CheckKind(GuiComponentKind kind, const char* operation) const;
    void Redraw(GuiComponentKind kind, int id, GuiDrawState state);

    // Redraws and shows it, and gives its event.
    int Highlight(GuiCell cell, GuiDrawState state);
    int OutOfFocus();

    const std::string m_name;
    const GuiRect m_rect;
    std::array<std::vector<GuiComponent>, kGuiComponentKinds> m_components;
    GUI_KEY_MATRIX m_keyMatrix;
    GuiCell m_hit;
};

using GuiWindow = std::unique_ptr<CWindowBase>;

inline GuiWindow MakeWindow(std::string_view name, const GuiRect& rect,
                            const std::vector<GuiComponent>& components = {}, GuiKeyCallback keys = {}) {
    return std::make_unique<CWindowBase>(name, rect, components, std::move(keys));
}
