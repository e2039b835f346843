"""The manifest. Each module's draw() yields (name in images.def, canvas) for the pictures of its screens.

Sizes, and the places left free for what dashview draws on top, are those of the layouts in ui/screens/.
Of the ids that share a file, one is enough. The wallpapers have no ids, and are only numbered.
"""

from . import glyphs, live, notices, playback, setting_pages, settings, spare, wallpapers


def draw_all():
    for module in (glyphs, live, notices, settings, setting_pages, playback, spare):
        yield from module.draw()
