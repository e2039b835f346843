// What the play screens' windows answer, and the components that they redraw by name. Not all have a component in
// this model's windows, which are worked with keys.
#pragma once

enum PlayComponentId : int {
    PLAY_LIST_ID_COUNT = 2000,
    PLAY_LIST_ID_LIST_FIRST = 2002,
    PLAY_LIST_ID_LIST_LAST = 2008,
    PLAY_LIST_ID_THUMB_FIRST,
    PLAY_LIST_ID_THUMB_LAST = 2014,
    PLAY_LIST_ID_LIST_RETURN = 2016,
    PLAY_LIST_ID_LIST_BACK,
    PLAY_LIST_ID_LIST_TOP,
    PLAY_LIST_ID_LIST_PAGE_UP,
    PLAY_LIST_ID_LIST_FAR_UP,
    PLAY_LIST_ID_LIST_FAR_DOWN,
    PLAY_LIST_ID_LIST_PAGE_DOWN,
    PLAY_LIST_ID_LIST_BOTTOM,
    PLAY_LIST_ID_LIST_LIST,
    PLAY_LIST_ID_LIST_THUMB,
    PLAY_LIST_ID_LIST_ALL,  // the folders, in the order of PlayListType
    PLAY_LIST_ID_LIST_DRIVE,
    PLAY_LIST_ID_LIST_EVENT,
    PLAY_LIST_ID_LIST_PARK,
    PLAY_LIST_ID_LIST_MANUAL,
    PLAY_LIST_ID_LIST_SNAPSHOT,
    PLAY_LIST_ID_LIST_MY,
    PLAY_LIST_ID_LIST_HOME,
    PLAY_LIST_ID_LIST_LIVE,
    PLAY_LIST_ID_LIST_SORT,
    PLAY_LIST_ID_LIST_SORT_DESCEND,
    PLAY_LIST_ID_LIST_SORT_ASCEND,
    PLAY_LIST_ID_LIST_GOTO_SETTING = 2050,
    PLAY_LIST_ID_LIST_GOTO_ROOT,
    PLAY_LIST_ID_LIST_GOTO_HOME,
    PLAY_LIST_ID_LIST_GOTO_DRIVE,
    PLAY_LIST_ID_LIST_GOTO_PARK,
    PLAY_LIST_ID_LIST_GOTO_PLAYFOLDER,
    PLAY_LIST_ID_DELETE,
    PLAY_LIST_ID_THUMB_FRAMES,
    PLAY_LIST_ID_LIST_GOTO_POS,
    PLAY_LIST_ID_DELETE_ROW_FIRST,
    PLAY_LIST_ID_DELETE_ROW_LAST = 2064,

    PLAY_VIDEO_ID_ZOOM_MAP = 2100,
    PLAY_VIDEO_ID_BG,
    PLAY_VIDEO_ID_PROGRESS,
    PLAY_VIDEO_ID_BACK,
    PLAY_VIDEO_ID_PREV,
    PLAY_VIDEO_ID_REW,
    PLAY_VIDEO_ID_PLAY,
    PLAY_VIDEO_ID_PAUSE,
    PLAY_VIDEO_ID_FF = 2109,
    PLAY_VIDEO_ID_NEXT,
    PLAY_VIDEO_ID_CH,
    PLAY_VIDEO_ID_GOTO_ZOOM,
    PLAY_VIDEO_ID_GOTO_ZOOM_ORIGINAL,
    PLAY_VIDEO_ID_DELETE,
    PLAY_VIDEO_ID_MORE,
    PLAY_VIDEO_ID_ZOOM_BG = 2117,
    PLAY_VIDEO_ID_ZOOM,
    PLAY_VIDEO_ID_ZOOM_INIT,
    PLAY_VIDEO_ID_ZOOM_IN,
    PLAY_VIDEO_ID_ZOOM_OUT,
    PLAY_VIDEO_ID_ZOOM_DOWN,
    PLAY_VIDEO_ID_ZOOM_UP,
    PLAY_VIDEO_ID_ZOOM_LEFT,
    PLAY_VIDEO_ID_ZOOM_RIGHT,
    PLAY_VIDEO_ID_ZOOM_CAPTURE = 2127,
    PLAY_VIDEO_ID_HIDE_CONTROLS,
    PLAY_VIDEO_ID_VIEW_FIRST,
    PLAY_VIDEO_ID_VIEW_LAST = 2134,

    PLAY_SNAPSHOT_ID_BACK = 2201,
    PLAY_SNAPSHOT_ID_PREV,
    PLAY_SNAPSHOT_ID_NEXT,
    PLAY_SNAPSHOT_ID_DELETE,
    PLAY_SNAPSHOT_ID_GOTO_ZOOM,
    PLAY_SNAPSHOT_ID_ZOOM,
    PLAY_SNAPSHOT_ID_ZOOM_INIT,
    PLAY_SNAPSHOT_ID_ZOOM_IN,
    PLAY_SNAPSHOT_ID_ZOOM_OUT,
    PLAY_SNAPSHOT_ID_ZOOM_DOWN,
    PLAY_SNAPSHOT_ID_ZOOM_UP,
    PLAY_SNAPSHOT_ID_ZOOM_LEFT,
    PLAY_SNAPSHOT_ID_ZOOM_RIGHT,

    PLAY_FOLDERMENU_ID_BACK = 2300,
    PLAY_FOLDERMENU_ID_ALL = 2302,  // the folders, in the order of PlayListType
    PLAY_FOLDERMENU_ID_DRIVE,
    PLAY_FOLDERMENU_ID_EVENT,
    PLAY_FOLDERMENU_ID_PARK,
    PLAY_FOLDERMENU_ID_MANUAL,
    PLAY_FOLDERMENU_ID_SNAPSHOT,
    PLAY_FOLDERMENU_ID_SETTING,

    PLAY_VIDEO_ID_FILE_DELETE = 2309,
    PLAY_VIDEO_ID_360_MODE_CHANGE,
};

// A row of a screen's table: the ids from `id` to `last`, their name in the log, and what the screen does about them.
template <class Screen>
struct ComponentAction {
    int id;
    const char* name;
    void (*act)(Screen& screen, int id);
    int last = id;
};

// Null when there is none.
template <class Screen, unsigned N>
const ComponentAction<Screen>* FindAction(const ComponentAction<Screen> (&actions)[N], int id) {
    for (const auto& action : actions)
        if (id >= action.id && id <= action.last)
            return &action;
    return nullptr;
}

// The id and its name, for such a row.
#define NAMED_ID(id) id, #id
