"""The home overlay's movie "swf/Game_menu": the other-apps button
`btn_nosApps` at the top left and the credits button `btn_credits` at the top
right of a 1024-pixel-wide screen (the home screen scales both with the
screen's width), each with a `lang` clip labelled per app language."""

from story.movie import Movie, circle, place, poly, rrect

from shell.art import BOLD_FONT, FONT, INK, LEAF, SKY, SUN, WHITE, language_clip, two_state_button

WORDS_APPS = {"fr": "Nos apps", "en": "Our apps"}
WORDS_CREDITS = {"fr": "Crédits", "en": "Credits"}


def _button(m, sid, w, h, fill, fill_over, words, icon):
    lang = language_clip(m, f"{sid}_lang", words, w - 70, 22)
    m.shape(f"{sid}_icon", *icon)
    return two_state_button(
        m, sid, w, h,
        [rrect(0, 0, w, h, h, fill=fill, stroke=WHITE, sw=3)],
        [rrect(0, 0, w, h, h, fill=fill_over, stroke=WHITE, sw=5)],
        inner=[place(f"{sid}_icon", name="icon"), place(lang, name="lang", x=60, y=h / 2 - 17)])


def movie():
    m = Movie()
    m.font(BOLD_FONT, "DejaVu Sans")
    m.font(FONT, "DejaVu Sans")
    apps = _button(m, "BtnNosApps", 190, 56, SKY, SUN, WORDS_APPS,
                   [rrect(16, 12, 14, 14, 4, fill=WHITE), rrect(34, 12, 14, 14, 4, fill=WHITE),
                    rrect(16, 30, 14, 14, 4, fill=WHITE), rrect(34, 30, 14, 14, 4, fill=WHITE)])
    credits = _button(m, "BtnCredits", 170, 56, LEAF, SUN, WORDS_CREDITS,
                      [circle(30, 28, 16, fill=WHITE), poly([(24, 20), (24, 36), (38, 28)], fill=LEAF)])
    return m.render(f'<root frames="1">{place(apps, name="btn_nosApps", x=56, y=30)}'
                    f'{place(credits, name="btn_credits", x=840, y=14)}</root>').replace(
        "make-story.py", "make-shell.py")


__all__ = ["movie", "INK", "FONT"]
