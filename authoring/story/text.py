"""The story, in French: every spoken comment of every module, with who
says it. The subtitle of a comment is its text; the narration says it in
the speaker's voice (sounds.py)."""

TITLE = "Lila et Caramel"
SUBTITLE = "Le sac de farine"

CHAPTER_TITLES = {
    "REC122_00": TITLE,
    "REC122_01": "Le galop et le sac",
    "REC122_02": "Le voyage",
    "REC122_03": "Les sacs du moulin",
    "REC122_04": "Les dix pots et le départ",
    "REC122_05": "Le balai, les pas et la fin",
}

# Module id -> list of (comment code, speaker, text), in the order of the story.
COMMENTS = {
    "REC122_00": [
        ("00", "wempo", "Bonjour ! Je suis Wempo, le petit oiseau bleu. Touche le grand livre, "
                        "et écoute l'histoire de Lila et de son poney Caramel."),
    ],
    "REC122_01": [
        ("00", "narr", "Ce matin, Mamie Rose veut faire une galette. Mais oh ! Il n'y a plus de farine."),
        ("01", "mamie", "Lila, ma chérie, va vite chercher un sac de farine au moulin de Kazou."),
        ("02", "narr", "Lila appelle son poney. Caramel arrive au petit trot."),
        ("03", "narr", "Caramel est si content qu'il galope autour de la maison !"),
        ("13", "lila", "Doucement, Caramel ! Voilà, il est calmé."),
        ("26", "narr", "Avant de partir, Lila remplit son sac. Aide-la : fais glisser les cinq choses dans le sac."),
        ("JEU_PIECE_A", "lila", "Et d'une ! Encore quatre."),
        ("JEU_PIECE_B", "lila", "Et de deux ! Encore trois."),
        ("JEU_PIECE_C", "lila", "Et de trois ! Encore deux."),
        ("JEU_PIECE_D", "lila", "Et de quatre ! Plus qu'une."),
        ("JEU_PIECE_E", "lila", "Bravo ! Mon sac est prêt."),
        ("JEU_NO", "lila", "Oups ! Ce n'est pas dans le sac. Essaie encore."),
        ("JEU_R_BI", "wempo", "Attrape une chose, et lâche-la dans le sac de Lila."),
        ("27", "narr", "Lila monte sur Caramel. En route pour le moulin !"),
    ],
    "REC122_02": [
        ("00", "narr", "Lila et Caramel partent sur le chemin."),
        ("01", "narr", "Le soleil brille. Les oiseaux chantent."),
        ("02", "narr", "Ils passent devant un grand champ de blé."),
        ("03", "lila", "Regarde, Caramel, le blé est tout doré. Avec le blé, on fait la farine."),
        ("04", "narr", "Voici la rivière. Il faut passer le petit pont."),
        ("05", "narr", "Toc, toc, toc, font les sabots de Caramel sur le pont."),
        ("06", "narr", "Ils entrent dans la forêt. Il fait un peu sombre."),
        ("07", "narr", "Un écureuil les regarde, tout en haut d'un arbre."),
        ("08", "lila", "Bonjour, petit écureuil !"),
        ("09", "narr", "L'écureuil agite sa queue, et hop, il disparaît."),
        ("10", "narr", "Au bout de la forêt, il y a une colline."),
        ("11", "narr", "Caramel grimpe, grimpe. Il souffle un peu."),
        ("12", "narr", "En haut de la colline, le vent souffle fort."),
        ("13", "lila", "Regarde ! Là-bas, c'est le moulin."),
        ("14", "narr", "Les ailes du moulin tournent, tournent dans le vent."),
        ("15", "lila", "Courage, Caramel, nous y sommes presque !"),
        ("16", "narr", "Et voilà Lila et Caramel devant la porte du moulin."),
    ],
    "REC122_03": [
        ("00", "narr", "Au moulin, Kazou le meunier ouvre la porte."),
        ("01", "kazou", "Bonjour, Lila ! Bonjour, Caramel ! Que voulez-vous ?"),
        ("02", "lila", "Un sac de farine, pour la galette de Mamie, s'il te plaît."),
        ("03", "kazou", "Oh là là ! Mes sacs sont tous mélangés."),
        ("18", "kazou", "Un seul de ces sacs est plein de farine. Touche les sacs pour le trouver !"),
        ("JEU_01", "kazou", "Dans ce sac, il y a des pommes de terre."),
        ("JEU_02", "kazou", "Dans ce sac, il y a des pommes rouges."),
        ("JEU_03", "kazou", "Ce sac est plein de carottes. Caramel adore ça !"),
        ("JEU_04", "kazou", "Dans ce sac, il y a de la laine toute douce."),
        ("JEU_05", "kazou", "Bravo ! Voilà la farine, toute blanche !"),
        ("JEU_NO", "kazou", "Pas de farine ici. Cherche dans les sacs !"),
        ("JEU_R_BI", "wempo", "Touche les sacs, un par un. Lequel est plein de farine ?"),
        ("19", "lila", "Merci, Kazou ! Je pose le sac sur le dos de Caramel."),
        ("20", "kazou", "Attends, Lila. J'ai aussi une surprise pour Mamie."),
    ],
    "REC122_04": [
        ("00", "narr", "Kazou ouvre son placard. Il y a dix pots de confiture !"),
        ("01", "kazou", "Touche chaque pot pour savoir ce qu'il y a dedans."),
        ("JEU_01", "kazou", "Dans ce pot rouge, de la confiture de fraises."),
        ("JEU_02", "kazou", "Dans ce pot orange, de la confiture d'abricots."),
        ("JEU_03", "kazou", "Dans ce pot violet, de la confiture de prunes."),
        ("JEU_04", "kazou", "Dans ce pot rouge foncé, de la confiture de cerises."),
        ("JEU_05", "kazou", "Dans ce pot jaune, du miel des abeilles."),
        ("JEU_06", "kazou", "Dans ce pot rose, de la confiture de framboises."),
        ("JEU_07", "kazou", "Dans ce pot bleu, de la confiture de myrtilles."),
        ("JEU_08", "kazou", "Dans ce pot vert, de la confiture de poires."),
        ("JEU_09", "kazou", "Dans ce pot orange vif, de la confiture d'oranges."),
        ("JEU_10", "kazou", "Dans ce pot brun, de la confiture de figues."),
        ("JEU_R_BI", "wempo", "Touche les pots, un par un, jusqu'au dernier."),
        ("02", "lila", "Au revoir, Kazou, et merci ! J'emporte la farine, et un pot de miel pour Mamie."),
        ("03", "narr", "Le soleil se couche déjà. Vite, Caramel, à la maison !"),
    ],
    "REC122_05": [
        ("01", "narr", "À la maison, Mamie Rose balaie la cuisine. Tiens ! On entend des pas."),
        ("02", "mamie", "Qui vient là ?"),
        ("03", "mamie", "Ce n'est rien, c'est le vent. Je balaie encore un peu."),
        ("04", "lila", "Toc, toc ! Mamie, c'est moi ! Voici la farine, et un pot de miel de Kazou."),
        ("07", "narr", "Boum ! Caramel pousse le sac. Un nuage de farine ! Mamie reprend son balai."),
        ("08", "mamie", "Voilà, tout est propre. Au travail !"),
        ("11", "narr", "Lila et Mamie font la pâte. Un petit coup de balai pour les miettes."),
        ("12", "narr", "Hop ! La galette va dans le four."),
        ("22", "lila", "Oh, que ça sent bon !"),
        ("23", "narr", "Tout le monde goûte la galette au miel, même Caramel. C'est la fin de l'histoire !"),
    ],
}


def spoken(words):
    """The text as the voice reads it: the subtitle's no-break spaces are plain."""
    return words.replace("\u00a0", " ")


def comment_text(module, code):
    for c, _, t in COMMENTS[module]:
        if c == code:
            return t
    raise KeyError(f"{module}: no comment {code}")
