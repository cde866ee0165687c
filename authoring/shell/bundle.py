"""The string bundle "recit" (locale "en_US" by name, French texts: the
edition is French)."""

from xml.sax.saxutils import escape, quoteattr

from shell.credits import text_keys

TEXTS = [
    ("app_id", "fr.verbel.recit001fr.complete"),
    ("ratebox_title", "Vous aimez cette histoire ?"),
    ("ratebox_prompt", "Si elle vous plaît, prendriez-vous un moment pour la noter ? Merci de votre soutien !"),
    ("ratebox_rateNowLabel", "Noter maintenant"),
    ("ratebox_declineLabel", "Plus tard"),
    ("ratebox_neverAgainLabel", "Non merci"),
]
INTEGERS = [
    ("ratebox_minLaunchesTilPrompt", 3),
    ("ratebox_minEventsTilPrompt", 0),
    ("ratebox_minDaysTilPrompt", 2),
    ("ratebox_coolDownDays", 5),
]
MORE_TEXTS = [
    ("parental_gate_message",
     "Pour les parents : gardez le doigt posé sur l’écran pendant ${duration} secondes pour continuer."),
    # Two lines: the prompt's box shows only what lies left of the field.
    ("keep_me_informed", "Tenez-moi informé\ndes nouvelles histoires :"),
    ("email_address", "adresse e-mail"),
    ("limited_connection_msg",
     "Vous n’avez pas de connexion internet. Merci de vérifier vos paramètres réseaux."),
    ("limited_connection", "Connexion limitée"),
    ("ok", "OK"),
    ("email_invalid_msg", "Merci de saisir une adresse e-mail valide."),
    ("email_invalid", "Adresse non valide"),
    ("email_confirmed", "Merci ! Votre adresse a bien été enregistrée."),
    ("inscription_complete", "Inscription terminée"),
    ("email_error", "Votre adresse n’a pas pu être enregistrée. Merci de réessayer plus tard."),
    ("inscription_incomplete", "Inscription incomplète"),
]
# The credits: HTML texts, one per text field of the credits movie.
CREDITS = {
    "page1_legal_iOS": "<br>Apple, iPad et iPhone sont des marques d’Apple Inc.",
    "page1_title": "<b>Le Récit de Verbel</b>",
    "page1_text": ("Une histoire à écouter et à toucher, en six parties : la page de titre et cinq chapitres."
                   "<br><br>Touchez le livre pour commencer, puis laissez-vous guider par la voix."),
    "page1_legal_text": ("© Verbel Haus. Tous droits réservés.<br>Les voix sont produites par une synthèse "
                         "vocale libre ; les polices sont des polices libres."),
    "page2_title": "<b>L’histoire</b>",
    "page2_text": ("Texte et scénario : l’équipe de Verbel Haus.<br><br>Illustrations et animations : "
                   "dessinées pour cette édition.<br><br>Voix : synthèse vocale en français."),
    "page3_title": "<b>Le son et la musique</b>",
    "page3_text": ("Bruitages et musiques : créés pour cette histoire.<br><br>"
                   "Sons de l’interface : de petites notes, une par bouton."),
    "page4_title": "<b>Merci !</b>",
    "page4_text": ("Merci d’avoir lu cette histoire avec votre enfant.<br><br>"
                   "Touchez l’écran pour revenir à l’accueil."),
}


def xml():
    keys = text_keys()
    missing = [k for k in keys if k not in CREDITS]
    if missing:
        raise SystemExit(f"bundle: no text for the credits fields {missing}")
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<!-- The string bundle "recit": the shell\'s texts and settings. Made by authoring/make-shell.py; '
             "edit the script, not this file. -->",
             "<bundle>"]
    for k, v in TEXTS:
        lines.append(f"  <string key={quoteattr(k)}>{escape(v)}</string>")
    for k, v in INTEGERS:
        lines.append(f"  <integer key={quoteattr(k)} value=\"{v}\"/>")
    for k, v in MORE_TEXTS:
        lines.append(f"  <string key={quoteattr(k)}>{escape(v)}</string>")
    for k, v in CREDITS.items():
        lines.append(f"  <string key={quoteattr(k)}><![CDATA[{v}]]></string>")
    lines.append("</bundle>")
    return "\n".join(lines) + "\n"
