"""The module data files ("XML_<module>.xml") and pointer files
("localConfig.xml"): resources, text styles, French texts, credits."""

from xml.sax.saxutils import escape, quoteattr

from . import sounds
from .text import CHAPTER_TITLES, COMMENTS, TITLE

TITLE_MOVIES = ["A_REC00", "A_REC122_title"]

# Comments that leave the page pressable while they play (no click catcher,
# so no click skips them): the title page's welcome asks for a touch on the
# book, which opens it at once.
NON_BLOCKING_COMMENTS = {"S_FR_REC122_00_00"}

CREDITS = [
    ("Titre", None), ("Scénario", "L'équipe Verbel"), ("Texte", "L'équipe Verbel"), ("Traduction", ""),
    ("Expertise", ""), ("Illustrations", "L'équipe Verbel"), ("Animations", "L'équipe Verbel"),
    ("Graphisme", "L'équipe Verbel"), ("Photos", ""), ("Vidéos", ""), ("Musique", "Faite avec sox"),
    ("Studio d'enregistrement", ""), ("Voix", "Voix de synthèse espeak-ng"), ("Intégration", "L'équipe Verbel"),
    ("Programmation", "L'équipe Verbel"), ("Divers", ""), ("Remerciements", "À tous les enfants qui écoutent"),
]

# Text styles: group code -> list of (id, settings). Fonts are free stand-ins
# (content/fonts/*.font, reached through each module's fonts/ folder).
STYLES = {
    "TE": [("TE", dict(police="KidPrintMT", corps="40", justify="center", bold="1", couleurT="0xE8453C"))],
    "LM": [("LM", dict(police="Comic Sans MS", corps="18", justify="center", bold="0", couleurT="0x2B2B2B",
                       couleurF="0xFFF8E7", opaciteF="70")),
           ("LM00", dict(police="Comic Sans MS", corps="22", bold="1"))],
    "IB": [("IB", dict(police="Comic Sans MS", corps="16", justify="left", couleurT="0x2B2B2B",
                       couleurF="0xFFFFFF", opaciteF="70"))],
    "ST": [("ST", dict(police="Comic Sans MS", corps="24", justify="center", bold="1", couleurT="0xFFFFFE",
                       couleurF="0x000000", opaciteF="50"))],
}


def local_config(module):
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<xml src="XML_{module}.xml"/>\n'


def resources(module):
    """(id, src, type) of every media of the module, in file order."""
    out = [(f"A_{module}_A_{module}", f"A_{module}/A_{module}.movie", "swf")]
    if module == "REC122_00":
        out += [(f"A_{module}_{name}", f"A_{module}/{name}.movie", "swf") for name in TITLE_MOVIES]
    else:
        out.append((f"A_{module}_MENU_REC", f"A_{module}/MENU_REC.movie", "swf"))
    out.append((f"B_{module}_MU", sounds.music_file(module), "mp3"))
    out += [(f"S_FR_{module}_{code}", sounds.comment_file(module, code), "mp3") for code, _, _ in COMMENTS[module]]
    out += [(f"B_{module}_{code}", sounds.noise_file(module, code), "mp3") for code in sounds.NOISES[module]]
    return out


def _zap_block(media_id):
    return ' zapBlock="NOZAP_NOBLOCK"' if media_id in NON_BLOCKING_COMMENTS else ""


def _styles():
    lines = ["    <StylesTextes>"]
    for group, styles in STYLES.items():
        lines.append(f"      <Styles{group}>")
        for sid, settings in styles:
            inner = "".join(f"<{k}>{v}</{k}>" for k, v in settings.items())
            lines.append(f'        <s{group} id="{sid}">{inner}</s{group}>')
        lines.append(f"      </Styles{group}>")
    lines.append("    </StylesTextes>")
    return lines


def _texts(module):
    title = CHAPTER_TITLES[module]
    lines = ["    <FR>",
             f'      <Titres><te id="TE00">{escape(title)}</te></Titres>',
             f'      <InfoBulles><ib id="IB00">{escape(TITLE)} : {escape(title)}</ib></InfoBulles>',
             "      <LegendesMedias>",
             f'        <lm id="LM00">{escape(title)}</lm>',
             f'        <lm id="LM01">{escape(TITLE)}</lm>',
             '        <lm id="LM01_01">Une histoire à écouter§et à jouer</lm>',
             "      </LegendesMedias>",
             "      <Sous-Titres>"]
    lines += [f'        <st id="{module}_{code}">{escape(words)}</st>' for code, _, words in COMMENTS[module]]
    lines += ["      </Sous-Titres>", "    </FR>"]
    return lines


def data_file(module):
    title = CHAPTER_TITLES[module]
    credits = "".join(f"<CR{i:02d}>{escape(role)}§{escape(title if who is None else who)}</CR{i:02d}>"
                      for i, (role, who) in enumerate(CREDITS))
    extra = ' creditsExternes="true"' if module == "REC122_00" else ""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by authoring/make-story.py; edit the script, not this file. -->",
             "<VerbelWeb>",
             "  <BackOffice>",
             f'    <ModuleInfo id="{module}" src="{module}.movie" type="swfResExterne" width="800" height="600"{extra}>',
             f'      <Xml id="XML_{module}" src="XML_{module}.xml"/>',
             "    </ModuleInfo>",
             f"    <Presentation>{escape(TITLE)} : {escape(title)}.</Presentation>",
             f"    <Credits>{credits}</Credits>",
             "    <Classification><Famille>Récit</Famille><Themes>Ferme, moulin, cuisine</Themes>"
             "<Tags>poney, farine, galette</Tags></Classification>",
             "  </BackOffice>",
             "  <Resources>",
             "    <FichePedas/>", "    <Goodies/>", "    <Textes/>",
             "    <ResourcesZip>"]
    lines += [f"      <Resource id={quoteattr(i)} src={quoteattr(s)} type=\"{t}\" preload=\"true\"{_zap_block(i)}/>"
              for i, s, t in resources(module)]
    lines += ["    </ResourcesZip>", "  </Resources>", "  <Module>",
              '    <Config><gNbREC>6</gNbREC></Config>']
    lines += _styles() + _texts(module) + ["  </Module>", "</VerbelWeb>", ""]
    return "\n".join(lines)
