"""The story, in French: every spoken comment of every module, with who
says it. The subtitle of a comment is its text, set as a French book sets
it (subtitle()); the narration says it in the speaker's voice (sounds.py)."""

import re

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
        ("00", "wempo", "Bonjour ! Je suis Wempo, le petit oiseau bleu. Touche le grand livre "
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
        ("JEU_R_BI", "wempo", "Attrape une chose et lâche-la dans le sac de Lila."),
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
        ("09", "narr", "L'écureuil agite sa queue et hop ! Il disparaît."),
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
        ("02", "lila", "Un sac de farine pour la galette de Mamie, s'il te plaît."),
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
        ("02", "lila", "Merci et au revoir, Kazou ! J'emporte la farine et un pot de miel pour Mamie."),
        ("03", "narr", "Le soleil se couche déjà. Vite, Caramel, à la maison !"),
    ],
    "REC122_05": [
        ("01", "narr", "À la maison, Mamie Rose balaie la cuisine. Tiens ! On entend des pas."),
        ("02", "mamie", "Qui vient là ?"),
        ("03", "mamie", "Ce n'est rien, c'est le vent. Je balaie encore un peu."),
        ("04", "lila", "Toc, toc ! Mamie, c'est moi ! Voici la farine et un pot de miel de Kazou."),
        ("07", "narr", "Boum ! Caramel pousse le sac. Un nuage de farine ! Mamie reprend son balai."),
        ("08", "mamie", "Voilà, tout est propre. Au travail !"),
        ("11", "narr", "Lila et Mamie font la pâte. Un petit coup de balai pour les miettes."),
        ("12", "narr", "Hop ! La galette va dans le four."),
        ("22", "lila", "Oh, que ça sent bon !"),
        ("23", "narr", "Tout le monde goûte la galette au miel, même Caramel. C'est la fin de l'histoire !"),
    ],
}


# A subtitle line holds this many characters at most (some 600 pixels of
# the band's 700 at its size); a longer text is cut into lines as even as
# its words allow.
LINE_CHARS = 60
# What a break costs after a sentence, after a comma or colon, elsewhere;
# and after a short word that belongs with the next one.
BREAK_COST = {"sentence": 0, "clause": 60, "word": 300}
SHORT_WORD_COST = 200
SHORT_WORDS = {"le", "la", "les", "l'", "un", "une", "de", "du", "des", "d'", "et", "à", "au", "aux", "en", "sur",
               "son", "sa", "ses", "mon", "ma", "mes", "ce", "cet", "cette", "ces", "il", "elle", "on", "je", "tu",
               "nous", "pour", "par", "avec", "dans", "tout", "très", "si", "que", "qu'", "c'est", "n'y"}
NBSP = "\u00a0"


def _french_spaces(text):
    """No-break spaces before the marks a French book sets apart (! ? : ;)."""
    return re.sub(r" ([!?:;])", NBSP + r"\1", text)


def _break_cost(word):
    if word.endswith((".", "!", "?", "…")):
        return BREAK_COST["sentence"]
    if word.endswith((",", ":", ";")):
        return BREAK_COST["clause"]
    return BREAK_COST["word"] + (SHORT_WORD_COST if word.lower() in SHORT_WORDS else 0)


def subtitle_lines(words):
    """The subtitle's lines: the fewest that fit LINE_CHARS, as even as they
    can be, cut after a sentence or a clause rather than inside one, never
    leaving a short word at the end of a line."""
    text = _french_spaces(words)
    tokens = text.split(" ")
    for count in range(1, len(tokens) + 1):
        best = _best_cut(tokens, count)
        if best is not None:
            return [" ".join(tokens[a:b]) for a, b in best]
    return [text]


def _best_cut(tokens, count):
    """The cut of tokens into `count` lines of at most LINE_CHARS that costs
    least: the squared distance of each line from the mean, plus its break."""
    n = len(tokens)
    length = lambda a, b: len(" ".join(tokens[a:b]))  # noqa: E731
    mean = length(0, n) / count
    # best[k][i]: (cost, cuts) of tokens[:i] in k lines.
    best = [{0: (0, [])}] + [{} for _ in range(count)]
    for k in range(1, count + 1):
        for i in range(1, n + 1):
            for j, (cost, cuts) in best[k - 1].items():
                if j >= i or length(j, i) > LINE_CHARS:
                    continue
                c = cost + (length(j, i) - mean) ** 2 + (_break_cost(tokens[i - 1]) if i < n else 0)
                if i not in best[k] or c < best[k][i][0]:
                    best[k][i] = (c, cuts + [(j, i)])
    return best[count][n][1] if n in best[count] else None


def subtitle(words):
    """The subtitle as the data file holds it: its lines joined by the text
    fields' line break."""
    return "<br/>".join(subtitle_lines(words))


def spoken(words):
    """The text as the voice reads it: the subtitle's no-break spaces are plain."""
    return words.replace("\u00a0", " ")


def word_count(words):
    """Words as a reader counts them: what stands between spaces, if it has a letter."""
    return sum(1 for w in spoken(words).split() if any(c.isalnum() for c in w))


def comment_text(module, code):
    for c, _, t in COMMENTS[module]:
        if c == code:
            return t
    raise KeyError(f"{module}: no comment {code}")
