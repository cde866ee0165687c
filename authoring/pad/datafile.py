"""The pad module's "localConfig.xml", its data file and "credits.xml", and
the quit module's folder."""

from xml.sax.saxutils import escape, quoteattr

PAD_ID = "PAD122_00"
QUIT_ID = "GEN122_00"
NBSP = "\u00a0"
# The story's name as the credits list shows it: the no-break spaces keep
# its " et " from parting it in two names.
STORY = f"Lila{NBSP}et{NBSP}Caramel"

MOVIES = [("MENU_KIVO", "MENU_KIVO.movie"), ("MENU_KIVO_WEB", "MENU_KIVO_WEB.movie"),
          ("FEN_CREDITS", "FEN_CREDITS.movie"), ("FEN_CREDITS_SINGLE", "FEN_CREDITS_SINGLE.movie"),
          ("FEN_REGLAGES", "FEN_REGLAGES.movie")]

# The launcher is a desktop and disc program: the disc pad, whose credits
# button shows on every module.
MODE_PAD = "cdalways"


def local_config(module):
    return f'<?xml version="1.0" encoding="UTF-8"?>\n<xml src="XML_{module}.xml"/>\n'


def pad_data_file():
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by authoring/make-pad.py; edit the script, not this file. -->",
             "<VerbelWeb>",
             "  <BackOffice>",
             f'    <ModuleInfo id="{PAD_ID}" src="PAD.movie" type="swfResExterne" width="800" height="600">',
             f'      <Xml id="XML_{PAD_ID}" src="XML_{PAD_ID}.xml"/>',
             "    </ModuleInfo>",
             "    <Presentation>Le pupitre de commande du lanceur.</Presentation>",
             "  </BackOffice>",
             "  <Resources>",
             "    <ResourcesZip>"]
    lines += [f'      <Resource id="A_{PAD_ID}_{code}" src="A_{PAD_ID}/{src}" type="swf" preload="true"/>'
              for code, src in MOVIES]
    lines += ["    </ResourcesZip>",
              "  </Resources>",
              "  <Module>",
              "    <Config>",
              f'      <Param nom="modePad" valeur="{MODE_PAD}"/>',
              "      <Params>",
              '        <Param nom="VoirIdentifiantsCredits" valeur="false"/>',
              "      </Params>",
              "    </Config>",
              "  </Module>",
              "</VerbelWeb>", ""]
    return "\n".join(lines)


# Who made the story, module by module ("label", "names"); the pad merges the
# modules of one section and lists each name once.
TEAM = "L'équipe Verbel"
MODULE_CREDITS = {
    "REC122_00": [("Titre", STORY), ("Scénario et texte", TEAM), ("Dessins et animations", TEAM),
                  ("Musique", "Boucles faites avec sox"), ("Voix", "Le narrateur, Wempo"),
                  ("Synthèse vocale", "espeak-ng, voix françaises"), ("Programmation", TEAM),
                  ("Remerciements", "À tous les enfants qui écoutent")],
    "REC122_01": [("Titre", STORY), ("Voix", "Le narrateur, Lila, Wempo"), ("Bruitages", "Le galop de Caramel")],
    "REC122_02": [("Titre", STORY), ("Voix", "Le narrateur, Wempo")],
    "REC122_03": [("Titre", STORY), ("Voix", "Le narrateur, Kazou, Wempo")],
    "REC122_04": [("Titre", STORY), ("Voix", "Le narrateur, Kazou, Wempo")],
    "REC122_05": [("Titre", STORY), ("Voix", "Le narrateur, Mamie Rose, Wempo"),
                  ("Bruitages", "Le balai, Les pas dans la cuisine")],
}
# Listed apart under the story's entry, never merged.
OUTSIDE = {
    "REC122_POLICES": [("Titre", "Polices libres"),
                       ("Polices", "Comic Neue, Liberation Sans, Liberation Serif, DejaVu Sans, Andika"),
                       ("Licences", "SIL Open Font License, GPL avec exception pour les polices")],
    "REC122_LOGICIELS": [("Titre", "Bibliothèques libres"),
                         ("Affichage", "SDL2, cairo, pango, fontconfig"),
                         ("Sons", "libsndfile, libsoxr, libmpg123"),
                         ("Vidéo", "FFmpeg"),
                         ("Données", "pugixml, nlohmann-json, libcurl, libjpeg-turbo"),
                         ("Impression", "GTK 3"),
                         ("Outils", "espeak-ng, sox, lame, Python")],
}
PAD_CREDITS = [("Titre", "Le pupitre de commande"), ("Dessins", TEAM), ("Programmation", TEAM)]


def _module_info(module_id, credits, outside=False):
    extra = ' creditsExternes="true"' if outside else ""
    entries = "".join(f"<CR{i:02d}>{escape(label)}§{escape(names)}</CR{i:02d}>"
                      for i, (label, names) in enumerate(credits))
    return f'  <ModuleInfo id={quoteattr(module_id)}{extra}>\n    <Credits>{entries}</Credits>\n  </ModuleInfo>'


def credits_file():
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             "<!-- Made by authoring/make-pad.py; edit the script, not this file. -->",
             "<Credits>"]
    parts.append(_module_info("REC122_00", MODULE_CREDITS["REC122_00"]))
    for module_id, credits in OUTSIDE.items():
        parts.append(_module_info(module_id, credits, outside=True))
    for module_id in ["REC122_01", "REC122_02", "REC122_03", "REC122_04", "REC122_05"]:
        parts.append(_module_info(module_id, MODULE_CREDITS[module_id]))
    parts.append(_module_info(PAD_ID, PAD_CREDITS))
    parts += ["</Credits>", ""]
    return "\n".join(parts)


def quit_data_file():
    return "\n".join(['<?xml version="1.0" encoding="UTF-8"?>',
                      "<!-- Made by authoring/make-pad.py; edit the script, not this file. -->",
                      "<VerbelWeb>",
                      "  <BackOffice>",
                      f'    <ModuleInfo id="{QUIT_ID}" src="{QUIT_ID}.movie" type="swfResExterne" width="800" '
                      'height="600"/>',
                      "    <Presentation>Quitter : le lanceur s'arrête.</Presentation>",
                      "  </BackOffice>",
                      "  <Resources><ResourcesZip/></Resources>",
                      "  <Module><Config/></Module>",
                      "</VerbelWeb>", ""])
